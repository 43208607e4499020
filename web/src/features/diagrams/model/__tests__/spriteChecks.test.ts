import { afterEach, describe, expect, it, vi } from "vitest";

type Registry = typeof import("../../art/spriteRegistry");

// The checks against a registry doctored by `change`, loaded afresh.
async function checksWith(change: (registry: Record<string, Record<string, unknown>>) => void) {
  vi.resetModules();
  vi.doMock("../../art/spriteRegistry", async (importOriginal) => {
    const real = await importOriginal<Registry>();
    const registry = structuredClone(real.SPRITE_REGISTRY) as unknown as Record<string, Record<string, unknown>>;
    change(registry);
    return { ...real, SPRITE_REGISTRY: registry };
  });
  return (await import("../spriteChecks")).checkSpriteArtworks;
}

describe("the artwork checks at load", () => {
  afterEach(() => {
    vi.doUnmock("../../art/spriteRegistry");
  });

  it("pass for the artworks as drawn", async () => {
    expect(await checksWith(() => {})).not.toThrow();
  });

  it.each([
    [
      "an artwork lost a required marker",
      (r: Record<string, Record<string, unknown>>) => void (r["c-stand-base"]!.anchors = { base: { x: 1, y: 1 } }),
      "c-stand-base.svg requires rk-anchor-knuckle; restore the marker in the source SVG and regenerate the artwork",
    ],
    [
      "the LED paints its body twice",
      (r: Record<string, Record<string, unknown>>) => {
        const fills = r.led!.fills as Record<string, { count: number }>;
        fills.body!.count = 2;
      },
      "led.svg paints its body token 2 times; the emitter face is read as that token's extent and needs exactly one",
    ],
    [
      "an artwork is missing",
      (r: Record<string, Record<string, unknown>>) => void delete r.flashlight,
      "no diagram artwork named flashlight",
    ],
  ])("stop loading when %s", async (_what, change, message) => {
    expect(await checksWith(change)).toThrow(message);
  });
});
