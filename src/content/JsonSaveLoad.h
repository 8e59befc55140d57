#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "src/content/PathKeys.h"
#include "src/frame/JsonCodec.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

// Records kept as preference strings, downloaded files under the persistent data folder, and the
// copies shipped with the app, encoded and decoded by the frame's JsonCodec (decoding never fails
// towards the caller).
//
// A shipped copy that is missing (the containers' "not found" case) is not thrown either: it is
// logged as an error, reported through the optional `notFound` text and yields nothing, so a
// damaged install never takes a caller down. Main thread only.
class JsonSaveLoad : public JsonCodec {
public:
    JsonSaveLoad() = delete;

    // When on, each read and decode step writes an information line with the step and the path.
    static inline bool IsDebug = false;

    // The resource path that marks "no shipped copy".
    static constexpr const char* NoShippedCopy = "none";

    // ---- preference strings ----

    template <class T>
    static void Save(std::string_view path, const T& jsonObject) {
        if (path.empty()) return;
        PrefsHelper::SetString(path, JsonEncode(jsonObject));
    }
    template <class T>
    static std::optional<T> Load(std::string_view path) {
        if (path.empty()) return std::nullopt;
        return JsonDecode<T>(PrefsHelper::GetString(path));
    }
    static bool Exists(std::string_view path);

    // ---- files ----

    static bool ExistsFile(std::string_view path);
    // The JSON text and one line end, replacing the file atomically (parent folders are created).
    template <class T>
    static bool SaveFile(std::string_view path, const T& jsonObject) {
        if (path.empty()) return false;
        return WriteText(path, JsonEncode(jsonObject) + "\n");
    }

    // A local copy kept in the preference store, with the shipped copy as fallback:
    // - a present, non-empty preference is decoded and is the answer (a text that does not decode
    //   gives nothing; the shipped copy is not consulted then);
    // - otherwise the shipped copy of resourcePath (a leading "/" dropped); the preference is not
    //   written;
    // - otherwise nothing: silently for the resource path "none", else "Json <key> not found <path>".
    template <class T>
    static std::optional<T> LoadPrefsContainer(std::string_view prefsKey, std::string_view resourcePath,
                                               std::string* notFound = nullptr) {
        if (prefsKey.empty() || resourcePath.empty()) return std::nullopt;
        if (resourcePath.front() == '/') resourcePath.remove_prefix(1);
        DebugLine("LoadPrefsContainer", prefsKey);
        const std::string text = PrefsHelper::HasKey(prefsKey) ? PrefsHelper::GetString(prefsKey) : std::string();
        if (!text.empty()) return JsonDecode<T>(text);
        if (resourcePath != NoShippedCopy) {
            if (auto shipped = LoadStreamingFileContainer<T>(resourcePath)) return shipped;
            ReportNotFound("Json " + std::string(prefsKey) + " not found " + std::string(resourcePath), notFound);
        }
        return std::nullopt;
    }

    // A downloaded file (a full path, built with PathKeys) with the shipped copy as fallback; a
    // present file that does not decode also falls back. Neither: "Json not found <path>".
    template <class T>
    static std::optional<T> LoadFileContainer(std::string_view path, std::string_view resourcePath,
                                              std::string* notFound = nullptr) {
        if (path.empty() || resourcePath.empty()) return std::nullopt;
        if (resourcePath.front() == '/') resourcePath.remove_prefix(1);
        DebugLine("LoadFileContainer", path);
        std::optional<T> record;
        std::optional<std::string> json;
        if (LoadJsonFileWhithCheck<T>(path, record, json)) return record;
        if (resourcePath != NoShippedCopy) {
            if (auto shipped = LoadStreamingFileContainer<T>(resourcePath)) return shipped;
        }
        ReportNotFound("Json not found " + std::string(path), notFound);
        return std::nullopt;
    }

    // The shipped copy of resourcePath + ".json" under the shipped-data folder.
    template <class T>
    static std::optional<T> LoadStreamingFileContainer(std::string_view resourcePath) {
        const auto path = PathKeys::GetFullPath(std::string(resourcePath) + PathKeys::JsonExt, PathType::streaming);
        if (!path) return std::nullopt;
        DebugLine("LoadStreamingFileContainer", *path);
        std::optional<std::string> text;
        auto record = LoadJsonFileAndroid<T>(text, *path);
        if (!text || text->empty()) return std::nullopt;
        return record;
    }

    // True with the record and its text when the file exists, opens for reading and both the text
    // and the record are obtained; otherwise false with both outputs empty.
    template <class T>
    static bool LoadJsonFileWhithCheck(std::string_view streamingPath, std::optional<T>& loadFileContainer,
                                       std::optional<std::string>& json) {
        loadFileContainer.reset();
        json.reset();
        if (!ExistsFile(streamingPath) || !CheckFileOpenToRead(streamingPath)) return false;
        std::optional<std::string> text;
        auto record = LoadJsonFile<T>(text, streamingPath);
        if (!text || !record) return false;
        loadFileContainer = std::move(record);
        json = std::move(text);
        return true;
    }

    // Reads the whole file as text and decodes it.
    template <class T>
    static std::optional<T> LoadJsonFile(std::optional<std::string>& textFromFile, std::string_view path) {
        textFromFile.reset();
        if (path.empty()) return std::nullopt;
        DebugLine("LoadJsonFile", path);
        textFromFile = ReadText(path);
        if (!textFromFile) return std::nullopt;
        return JsonDecode<T>(*textFromFile);
    }

    // Reads a shipped file. The shipped-data folder is a plain folder on every platform we ship,
    // so this is a blocking whole-file read (no request loop on the main thread).
    template <class T>
    static std::optional<T> LoadJsonFileAndroid(std::optional<std::string>& textFromFile, std::string_view path) {
        textFromFile.reset();
        if (path.empty()) return std::nullopt;
        textFromFile = LoadAndroidStreamingFile(path);
        if (!textFromFile) return std::nullopt;
        return JsonDecode<T>(*textFromFile);
    }
    // The text of a shipped file, or nothing when it is missing (no log line: a missing shipped copy
    // is an expected answer for most callers).
    static std::optional<std::string> LoadAndroidStreamingFile(std::string_view path);

    static std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path);
    // True when the file opens for reading; an input/output failure is logged and gives false.
    static bool CheckFileOpenToRead(std::string_view path);

private:
    static bool WriteText(std::string_view path, std::string_view text);
    static std::optional<std::string> ReadText(std::string_view path);
    static void ReportNotFound(const std::string& message, std::string* notFound);
    static void DebugLine(std::string_view step, std::string_view path);
};

}  // namespace mx
