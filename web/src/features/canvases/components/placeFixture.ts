// Puts a catalogue fixture on the board, centred on a page point, and selects it.
import { createShapeId, type Editor, type VecLike } from "tldraw";

import { FIXTURE_LIBRARY, type FixtureItem } from "../model/fixtureCatalogue";
import { placedFixtureSize } from "../model/fixtureCards";

export const FIXTURE_DRAG_TYPE = "application/x-reelmark-fixture";

export function placeFixture(editor: Editor, fixture: FixtureItem, point: VecLike, natural?: { w: number; h: number }) {
  const { w, h } = placedFixtureSize(fixture.id, natural);
  const id = createShapeId();
  editor.run(() => {
    editor.createShape({
      id,
      type: "reelmark-fixture",
      x: point.x - w / 2,
      y: point.y - h / 2,
      props: { fixtureId: fixture.id, url: fixture.imagePath, label: fixture.name, category: fixture.category, w, h },
    });
    editor.setCurrentTool("select");
    editor.select(id);
  });
}

/**
 * The fixture a drop carries. Only the id is trusted: the picture and name come from our own
 * catalogue, so a drag from another page cannot place a picture from elsewhere.
 */
export function droppedFixture(data: string): { fixture: FixtureItem; natural: { w: number; h: number } } | null {
  try {
    const parsed = JSON.parse(data) as { id?: unknown; naturalW?: unknown; naturalH?: unknown };
    const fixture = FIXTURE_LIBRARY.find((item) => item.id === parsed.id);
    if (!fixture) return null;
    const size = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
    return { fixture, natural: { w: size(parsed.naturalW), h: size(parsed.naturalH) } };
  } catch {
    return null;
  }
}
