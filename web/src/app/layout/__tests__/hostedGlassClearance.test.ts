import { renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { useHostedGlassClearance } from "../useHostedGlassClearance";

function hostNatively() {
  (window as unknown as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage: () => {} } } };
}

afterEach(() => {
  delete (window as unknown as { webkit?: unknown }).webkit;
  window.innerWidth = 1024;
  window.innerHeight = 768;
});

describe("useHostedGlassClearance", () => {
  it("clears the native host's bars on a phone and lets a scroller reach under them", () => {
    hostNatively();
    window.innerWidth = 390;
    window.innerHeight = 844;
    const { result } = renderHook(() => useHostedGlassClearance());
    expect(result.current).toEqual({
      clearance: { paddingTop: "calc(env(safe-area-inset-top) + 52px)", paddingBottom: "88px" },
      escape: {
        marginTop: "calc(-1 * calc(env(safe-area-inset-top) + 52px))",
        marginBottom: "calc(-1 * 88px)",
        height: "calc(100% + calc(env(safe-area-inset-top) + 52px) + 88px)",
      },
    });
  });

  it.each([
    ["a phone-sized plain browser", false, 390],
    ["the native host on a wide window", true, 1024],
  ])("gives nothing in %s", (_case, native, width) => {
    if (native) hostNatively();
    window.innerWidth = width;
    window.innerHeight = 900;
    expect(renderHook(() => useHostedGlassClearance()).result.current).toBeNull();
  });
});
