// The game's fixed texts as CP932 byte strings (the UTF-8 text in each comment).
// Compared and drawn byte for byte.
#pragma once

inline constexpr char kTextTitle[] = "\x83~\x83\x8b\x83^\x83i(\x89\xbc)";  // ミルタナ(仮) (window title)
inline constexpr char kTextWood[] = "\x96\xd8";  // 木 (wood)
inline constexpr char kTextStone[] = "\x90\xce\x8d\xde";  // 石材 (stone)
inline constexpr char kTextTools[] = "\x93\xb9\x8b\xef";  // 道具 (tools)
inline constexpr char kTextFood[] = "\x90H\x97\xc6";  // 食糧 (food)
inline constexpr char kTextError[] = "\x83G\x83\x89\x81[";  // エラー (error caption and text)
inline constexpr char kTextConfigFailed[] = "\x83R\x83\x93\x83t\x83" "B\x83O\x83t\x83@\x83" "C\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x82\xc9\x8e\xb8\x94s\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // コンフィグファイルの読み込みに失敗しました (config.txt could not be read)
inline constexpr char kTextIncomeFormat[] = "\x8e\xfb\x93\xfc:%d";  // 収入:%d (income line)
inline constexpr char kTextConsumption[] = "\x8f\xc1\x94\xef:";  // 消費: (consumption label)
inline constexpr char kTextProduction[] = "\x90\xb6\x8eY:";  // 生産: (production label)
inline constexpr char kTextDemolition[] = "\x8e\xe6\x82\xe8\x89\xf3\x82\xb5";  // 取り壊し (demolition mode label)
inline constexpr char kTextStockFormat[] = "\x95\xdb\x97L\x97\xca:%d";  // 保有量:%d (stock held)
inline constexpr char kTextBuyFormat[] = "\x8dw\x93\xfc:%d";  // 購入:%d (buying price)
inline constexpr char kTextSellFormat[] = "\x94\x84\x8bp:%d";  // 売却:%d (selling price)
inline constexpr char kTextSave[] = "\x83Z\x81[\x83u";  // セーブ (save entry)
inline constexpr char kTextLoad[] = "\x83\x8d\x81[\x83h";  // ロード (load entry)
inline constexpr char kTextSaveTitle[] = "\x96\xbc\x91O\x82\xf0\x95t\x82\xaf\x82\xc4\x95\xdb\x91\xb6";  // 名前を付けて保存 (save dialog title)
inline constexpr char kTextOpenTitle[] = "\x83t\x83@\x83" "C\x83\x8b\x82\xf0\x8aJ\x82\xad";  // ファイルを開く (open dialog title)
inline constexpr char kTextFullWidthSpace[] = "\x81@";  // U+3000 (full-width space)
