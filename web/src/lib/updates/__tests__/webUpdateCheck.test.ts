import { afterEach, describe, expect, it, vi } from "vitest";
import { isScriptContentType, UpdateChecker } from "../webUpdateCheck";

afterEach(() => vi.unstubAllGlobals());

describe("isScriptContentType", () => {
  it.each([
    ["text/javascript; charset=utf-8", true],
    [" Application/JavaScript ", true],
    ["application/x-ecmascript", true],
    ["application/wasm", true],
    ["text/html", false],
    ["application/json", false],
    ["image/javascript", false],
    [null, false],
  ])("%s -> %s", (type, expected) => {
    expect(isScriptContentType(type)).toBe(expected);
  });
});

const origin = "https://app.test";
const shell = (module: string) =>
  `<!doctype html><html><head><script type="module" crossorigin src="${module}"></script><link rel="stylesheet" href="/assets/index-1.css"></head><body></body></html>`;

// A deployment: the shell page names `module`, which is served with `moduleType`.
function deploy(module: string, moduleType: string) {
  vi.stubGlobal(
    "fetch",
    vi.fn(async (input: RequestInfo | URL) => {
      const url = String(input);
      if (url.startsWith(`${origin}/?_vc=`)) return new Response(shell(module), { headers: { "content-type": "text/html" } });
      if (url === `${origin}${module}`) return new Response(null, { headers: { "content-type": moduleType } });
      if (url === `${origin}/assets/index-1.css`) return new Response(null, { headers: { "content-type": "text/css" } });
      return new Response(null, { status: 404 });
    }),
  );
}

describe("UpdateChecker", () => {
  it("takes the first marker as the baseline without a running module", async () => {
    deploy("/assets/index-a.js", "text/javascript");
    const checker = new UpdateChecker(origin, null);
    await expect(checker.check(false)).resolves.toBe("not-ready");
    expect(checker.baseline).toBe(`${origin}/assets/index-a.js`);
  });

  it("knows a newer build only once its module is served as a script", async () => {
    const checker = new UpdateChecker(origin, `${origin}/assets/index-a.js`);
    deploy("/assets/index-b.js", "text/html");
    await expect(checker.check(false)).resolves.toBe("not-ready");
    expect(checker.known).toBeNull();
    deploy("/assets/index-b.js", "text/javascript");
    await expect(checker.check(false)).resolves.toBe("ready");
    expect(checker.known).toBe(`${origin}/assets/index-b.js`);
    deploy("/assets/index-a.js", "text/javascript");
    await expect(checker.check(false)).resolves.toBe("not-ready");
    expect(checker.known).toBeNull();
  });

  it("answers unknown when the shell page cannot be fetched", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Promise.reject(new TypeError("Failed to fetch"))),
    );
    await expect(new UpdateChecker(origin, null).check(false)).resolves.toBe("unknown");
  });
});
