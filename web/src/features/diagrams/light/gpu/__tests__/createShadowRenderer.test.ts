import { afterEach, describe, expect, it, vi } from "vitest";

import { createShadowRenderer } from "../createShadowRenderer";

// A document whose canvases hand out a WebGL2 context on the given renderer. The context knows no
// limits, so a set-up that goes past the renderer check stops there and yields no renderer.
function documentWithGl(rendererName: string) {
  const loseContext = vi.fn();
  const askedFor: unknown[] = [];
  const gl = {
    RENDERER: 0x1f01,
    MAX_TEXTURE_SIZE: 0x0d33,
    getExtension: (name: string) =>
      name === "WEBGL_debug_renderer_info" ? { UNMASKED_RENDERER_WEBGL: 0x9246 } : name === "WEBGL_lose_context" ? { loseContext } : null,
    getParameter: (what: number) => {
      askedFor.push(what);
      return what === 0x9246 ? rendererName : null;
    },
  };
  const getContext = vi.fn(() => gl);
  const document = {
    createElement: () => ({ getContext, addEventListener: vi.fn(), removeEventListener: vi.fn() }),
  } as unknown as Document;
  return { document, getContext, loseContext, askedFor };
}

const SWIFTSHADER = "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)";

afterEach(() => vi.restoreAllMocks());

describe("createShadowRenderer", () => {
  it("by default asks for a context without a major performance caveat and refuses a software one", () => {
    vi.spyOn(console, "info").mockImplementation(() => {});
    const { document, getContext, loseContext, askedFor } = documentWithGl(SWIFTSHADER);
    expect(createShadowRenderer(document, () => {})).toBeNull();
    expect(getContext).toHaveBeenCalledWith("webgl2", expect.objectContaining({ failIfMajorPerformanceCaveat: true }));
    expect(loseContext).toHaveBeenCalled();
    expect(askedFor).not.toContain(0x0d33);
    // Asked again, it makes no further context.
    expect(createShadowRenderer(document, () => {})).toBeNull();
    expect(getContext).toHaveBeenCalledTimes(1);
  });

  it("takes a software context when allowed and goes on to set it up", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const { document, getContext, askedFor } = documentWithGl(SWIFTSHADER);
    expect(createShadowRenderer(document, () => {}, { allowSoftware: true })).toBeNull();
    expect(getContext).toHaveBeenCalledWith("webgl2", expect.objectContaining({ failIfMajorPerformanceCaveat: false }));
    expect(askedFor).toContain(0x0d33);
  });

  it("by default goes on to set up a context on a real GPU", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const { document, askedFor } = documentWithGl("ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)");
    expect(createShadowRenderer(document, () => {})).toBeNull();
    expect(askedFor).toContain(0x0d33);
  });
});
