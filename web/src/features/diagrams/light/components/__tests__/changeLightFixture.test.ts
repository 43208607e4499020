import { beforeEach, describe, expect, it, vi } from "vitest";

import type { LightProps } from "../../model/lightProps";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { dismissToast, getToasts } = await import("@/lib/toast/toastStore");
const { changeLightFixture } = await import("../changeLightFixture");
const { lightWriter } = await import("../useLightWrite");

function lightOn(props: Partial<LightProps>, locked = false) {
  const editor = diagramTestEditor();
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0, isLocked: locked, props } as never);
  const read = () => (editor.getShape(id) as unknown as { props: LightProps }).props;
  return { write: lightWriter(editor, id), read };
}

const shownToast = () => getToasts().find((t) => t.open);

describe("changing a light's fixture kind", () => {
  beforeEach(() => dismissToast());

  it.each<{ name: string; start: Partial<LightProps>; to: "tungsten" | "practical"; title: string; description: string }>([
    {
      name: "an LED with a spotlight, two gels and an RGB colour, to the tungsten",
      start: {
        attachment: "spotlight",
        gobo: "foliage",
        gels: ["CC:103", "CC:113"],
        beamMode: "rgb",
        beamSourceHex: "#00FF00",
        beamHex: "#00FF00",
      },
      to: "tungsten",
      title: "Changed to Tungsten",
      description: "Dropped: Spotlight attachment with the Foliage gobo, colour, fixed at 3200 K.",
    },
    {
      name: "an LED at intensity 0 on a light stand with one gel, to the bare bulb",
      start: { beamIntensity: 0, support: { kind: "lightstand", turnDeg: 0 }, gels: ["CC:103"] },
      to: "practical",
      title: "Changed to Bare bulb",
      description: "Dropped: Light stand, 1 gel, colour, fixed at 3200 K, intensity, raised to 1%.",
    },
  ])("$name says what it became and what it lost", ({ start, to, title, description }) => {
    const { write, read } = lightOn(start);
    changeLightFixture(write, read(), to);
    expect(read().fixture).toBe(to);
    expect(shownToast()).toMatchObject({ title, description });
  });

  it("raises no notice when nothing was dropped, or when the light is locked and stays as it was", () => {
    const plain = lightOn({});
    changeLightFixture(plain.write, plain.read(), "panel");
    expect(plain.read().fixture).toBe("panel");
    expect(shownToast()).toBeUndefined();

    const locked = lightOn({ support: { kind: "lightstand", turnDeg: 0 } }, true);
    changeLightFixture(locked.write, locked.read(), "practical");
    expect(locked.read().fixture).toBe("led");
    expect(shownToast()).toBeUndefined();
  });
});
