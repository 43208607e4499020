import { describe, expect, it } from "vitest";

import { describeForLog, describeUrlForLog } from "../describe";

class PostgrestLikeError {
  code = "PGRST301";
}

const throwingField = Object.defineProperty({}, "status", {
  enumerable: true,
  get() {
    throw new Error("getter");
  },
});

describe("describeForLog", () => {
  it.each<[string, unknown, string]>([
    ["null", null, "null"],
    ["undefined", undefined, "undefined"],
    ["a string, redacted", "password: pw", "password=[redacted]"],
    ["a number", 4.5, "4.5"],
    ["a boolean", false, "false"],
    ["a big integer", 12n, "12"],
    ["a function", () => 1, "[function]"],
    ["a symbol", Symbol("s"), "[symbol]"],
    ["an array", [1, 2, 3], "array(3)"],
    ["a plain object", { code: "42501", message: "denied", details: "x" }, "{code=42501 message=denied keys=[code,message,details]}"],
    ["an empty object", {}, "{}"],
    [
      "numbers and booleans, other types skipped",
      { status: 401, name: { n: 1 }, message: true },
      "{status=401 message=true keys=[status,name,message]}",
    ],
    ["a class instance", new PostgrestLikeError(), "PostgrestLikeError {code=PGRST301 keys=[code]}"],
    ["a null-prototype object", Object.assign(Object.create(null) as object, { statusCode: 500 }), "{statusCode=500 keys=[statusCode]}"],
    ["a field that throws", throwingField, "{status=[threw] keys=[status]}"],
    ["a redacted message", { message: "bad jwt eyJhbGciOiJIUzI1NiJ9" }, "{message=bad jwt [jwt] keys=[message]}"],
  ])("describes %s", (_what, value, expected) => {
    expect(describeForLog(value)).toBe(expected);
  });

  it("lists at most 20 own keys", () => {
    const wide = Object.fromEntries(Array.from({ length: 25 }, (_, i) => [`k${i}`, i]));
    const keys = Array.from({ length: 20 }, (_, i) => `k${i}`).join(",");
    expect(describeForLog(wide)).toBe(`{keys=[${keys}]}`);
  });

  it("describes an error by name, redacted message and its first 8 stack lines", () => {
    const error = new TypeError("token=abc failed");
    error.stack = [
      "TypeError: token=abc failed",
      ...Array.from({ length: 10 }, (_, i) => `    at f${i} (https://h.example/a.js?v=${i}:1:2)`),
    ].join("\n");
    const stack = [
      "TypeError: token=[redacted] failed",
      ...Array.from({ length: 7 }, (_, i) => `at f${i} (https://h.example/a.js?[query])`),
    ];
    expect(describeForLog(error)).toBe(`TypeError: token=[redacted] failed stack=${stack.join(" | ")}`);
  });

  it("describes an error without a stack by name and message", () => {
    const error = new RangeError("out of range");
    error.stack = "";
    expect(describeForLog(error)).toBe("RangeError: out of range");
  });
});

describe("describeUrlForLog", () => {
  const own = window.location.origin;

  it.each([
    ["a foreign file keeps only its extension", "https://images.example.com/img/photo.jpeg?w=200", "https://images.example.com/img/~.jpeg"],
    ["a foreign file without extension", "https://cdn.example.com/avatars/ana", "https://cdn.example.com/avatars/~"],
    ["a dot file counts as no extension", "https://cdn.example.com/x/.hidden", "https://cdn.example.com/x/~"],
    ["a foreign folder stays", "https://cdn.example.com/x/", "https://cdn.example.com/x/"],
    ["a backend table keeps its path", "http://127.0.0.1:54321/rest/v1/shots?select=*&apikey=k", "http://127.0.0.1:54321/rest/v1/shots"],
    [
      "a backend function keeps its path",
      "https://ref.example.co/functions/v1/send-callsheet",
      "https://ref.example.co/functions/v1/send-callsheet",
    ],
    ["the page's own address keeps its path", `${own}/assets/index-abc.js#x`, `${own}/assets/index-abc.js`],
    ["a relative address resolves against the page", "/project/7/shotlist?focusId=1", `${own}/project/7/shotlist`],
    ["an own share link loses its token", "/share/script/Zx81kQ", `${own}/share/script/[redacted]`],
    ["a blob address is inline", "blob:https://h.example/1234", "blob:[inline 27 chars]"],
  ])("%s", (_what, url, expected) => {
    expect(describeUrlForLog(url)).toBe(expected);
  });

  it("gives a data URL as its scheme and length", () => {
    const url = `data:image/png;base64,${"A".repeat(5_000 - 22)}`;
    expect(describeUrlForLog(url)).toBe("data:[inline 5000 chars]");
  });

  it("falls back to the redacted text before the query, cut to 200 characters, when unparsable", () => {
    expect(describeUrlForLog("http://[bad host/p?token=1")).toBe("http://[bad host/p");
    expect(describeUrlForLog(`http://[${"h".repeat(300)}`)).toHaveLength(200);
  });
});
