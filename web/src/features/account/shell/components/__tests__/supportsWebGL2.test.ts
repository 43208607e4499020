import { afterEach, describe, expect, it, vi } from "vitest";

// A canvas whose WebGL2 context reports `renderer`, or no context at all (null).
function stubCanvas(renderer: string | null, { debugInfo = true } = {}) {
  const loseContext = vi.fn();
  const gl = {
    RENDERER: 0x1f01,
    getExtension: (name: string) => {
      if (name === "WEBGL_debug_renderer_info") return debugInfo ? { UNMASKED_RENDERER_WEBGL: 0x9246 } : null;
      if (name === "WEBGL_lose_context") return { loseContext };
      return null;
    },
    getParameter: (which: number) => (which === 0x9246 || which === 0x1f01 ? renderer : null),
  };
  const getContext = vi.fn(() => (renderer === null ? null : gl));
  vi.spyOn(document, "createElement").mockReturnValue({ getContext } as unknown as HTMLCanvasElement);
  return { getContext, loseContext };
}

async function freshAnswer(): Promise<boolean> {
  vi.resetModules();
  const { supportsWebGL2 } = await import("../supportsWebGL2");
  return supportsWebGL2();
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe("supportsWebGL2", () => {
  it.each([
    ["ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0)", true],
    ["Apple M2", true],
    ["Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true],
    ["ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", false],
    ["llvmpipe (LLVM 19.1.7, 256 bits)", false],
    ["softpipe", false],
    ["Microsoft Basic Render Driver (software)", false],
  ])("renderer %s → %s", async (renderer, expected) => {
    const { getContext, loseContext } = stubCanvas(renderer);
    expect(await freshAnswer()).toBe(expected);
    expect(getContext).toHaveBeenCalledWith("webgl2", { failIfMajorPerformanceCaveat: true });
    expect(loseContext).toHaveBeenCalled();
  });

  it("reads the plain renderer name where the unmasked one is not offered", async () => {
    stubCanvas("llvmpipe (LLVM 19.1.7, 256 bits)", { debugInfo: false });
    expect(await freshAnswer()).toBe(false);
  });

  it("counts a refused context or a throwing canvas as no, and asks only once", async () => {
    const { getContext } = stubCanvas(null);
    vi.resetModules();
    const { supportsWebGL2 } = await import("../supportsWebGL2");
    expect(supportsWebGL2()).toBe(false);
    expect(supportsWebGL2()).toBe(false);
    expect(getContext).toHaveBeenCalledTimes(1);

    vi.restoreAllMocks();
    vi.spyOn(document, "createElement").mockImplementation(() => {
      throw new Error("no canvas");
    });
    expect(await freshAnswer()).toBe(false);
  });
});
