// The game's fixed texts.
#pragma once

// Holds the texts as constants that all including files share, a single array each. Those with %d
// are printf-style formats that take one int: 1200 in the income format gives "収入:1200".
inline constexpr char kTextTitle[] = "ミルタナ(仮)";
// Spelled like kGoodWood but separate from it: SetStartingState matches stocks by the kGood names,
// so rewording this one leaves them alone.
inline constexpr char kTextWood[] = "木";
inline constexpr char kTextStone[] = "石材";
inline constexpr char kTextTools[] = "道具";
inline constexpr char kTextFood[] = "食糧";
inline constexpr char kTextError[] = "エラー";
inline constexpr char kTextConfigFailed[] = "コンフィグファイルの読み込みに失敗しました";
inline constexpr char kTextIncomeFormat[] = "収入:%d";
inline constexpr char kTextConsumption[] = "消費:";
inline constexpr char kTextProduction[] = "生産:";
inline constexpr char kTextDemolition[] = "取り壊し";
inline constexpr char kTextStockFormat[] = "保有量:%d";
inline constexpr char kTextBuyFormat[] = "購入:%d";
inline constexpr char kTextSellFormat[] = "売却:%d";
inline constexpr char kTextSave[] = "セーブ";
inline constexpr char kTextLoad[] = "ロード";
inline constexpr char kTextSaveTitle[] = "名前を付けて保存";
inline constexpr char kTextOpenTitle[] = "ファイルを開く";
inline constexpr char kTextFullWidthSpace[] = "　";
inline constexpr char kTextShortOfMoney[] = "お金が足りません";
inline constexpr char kTextShortOfMaterials[] = "資材が足りません";
inline constexpr char kTextOverlapsBuilding[] = "他の建物と重なります";
