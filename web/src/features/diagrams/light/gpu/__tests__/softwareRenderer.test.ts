import { describe, expect, it } from "vitest";

import { isSoftwareRendererName } from "../softwareRenderer";

describe("isSoftwareRendererName", () => {
  it.each([
    ["ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true],
    ["Google SwiftShader", true],
    ["llvmpipe (LLVM 15.0.6, 256 bits)", true],
    ["softpipe", true],
    ["ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0)", true],
    ["ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false],
    ["Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false],
    ["Apple M2", false],
    ["WebKit WebGL", false],
    ["", false],
  ])("%j is software: %s", (name, software) => {
    expect(isSoftwareRendererName(name)).toBe(software);
  });
});
