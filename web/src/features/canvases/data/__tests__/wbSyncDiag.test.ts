import { beforeEach, describe, expect, it, vi } from "vitest";

const releaseInfo = vi.fn();
let desktop = false;
vi.mock("@/lib/host/host", () => ({ isDesktop: () => desktop, localAppOrigins: new Set<string>() }));
vi.mock("@/lib/errors/releaseLog", async (original) => ({
  ...(await original<typeof import("@/lib/errors/releaseLog")>()),
  releaseLog: { info: (text: string) => releaseInfo(text), warn: vi.fn(), error: vi.fn() },
}));

const { isListAddress, nextDiagId, wbDiagLog } = await import("../diagnostics/wbSyncDiag");

beforeEach(() => {
  releaseInfo.mockReset();
  vi.spyOn(console, "info").mockImplementation(() => {});
});

describe("wbDiagLog", () => {
  it("writes nothing outside the desktop shell", () => {
    desktop = false;
    wbDiagLog("editor MOUNT editor#1 doc=d1");
    expect(console.info).not.toHaveBeenCalled();
    expect(releaseInfo).not.toHaveBeenCalled();
  });

  it("never carries a room's access token or share pair, in the console or the log file", () => {
    desktop = true;
    const token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1c2VyLTEifQ.c2lnbmF0dXJlLXZhbHVl";
    wbDiagLog(`room wss://sync.example.com/rooms/d1?token=${token} and wss://sync.example.com/rooms/d1?share=s3cret&guest=g1`);
    const consoleLine = String(vi.mocked(console.info).mock.calls[0]?.[0]);
    const logLine = String(releaseInfo.mock.calls[0]?.[0]);
    for (const line of [consoleLine, logLine]) {
      expect(line).toContain("wss://sync.example.com/rooms/d1?[query]");
      expect(line).not.toContain(token);
      expect(line).not.toContain("s3cret");
    }
    expect(consoleLine).toMatch(/^\[wb-diag \+\d+ms\] /);
    expect(logLine).toMatch(/^\[wb-diag\] /);
  });
});

describe("diagnostics helpers", () => {
  it("count instance ids up across prefixes", () => {
    const [a, b] = [nextDiagId("editor"), nextDiagId("tab")];
    expect(Number(b.split("#")[1])).toBe(Number(a.split("#")[1]) + 1);
  });

  it.each([
    ["/project/p1/documents", true],
    ["/project/p1/documents?folder=f", true],
    ["/project/p1/diagrams#top", true],
    ["/project/p1/documents/d1", false],
    ["/project/p1/documentsx", false],
  ])("%s is a list address: %s", (url, expected) => expect(isListAddress(url)).toBe(expected));
});
