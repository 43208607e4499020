import { describe, expect, it } from "vitest";
import type { TLParentId } from "tldraw";

import type { DeckDescriptor, DeckShape } from "../deckModel";
import { deckSlideId as deckFrameId } from "../../slides/slideFrames";
import { deckShapeId, planDeck } from "../deckRecords";

const PAGE = "page:page" as TLParentId;
const deckOf = (...slides: DeckShape[][]): DeckDescriptor => ({
  v: 2,
  totalShapes: slides.flat().length,
  slides: slides.map((shapes, index) => ({ index, shapes })),
});
const richText = { type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "Hi" }] }] };

describe("planDeck", () => {
  it("lays slides out left to right under ids that follow from their place in the deck", () => {
    const plan = planDeck(deckOf([], [], []), PAGE, []);
    expect(plan.map(({ frame }) => [frame.id, frame.x, frame.y, frame.props])).toEqual([
      [deckFrameId(0), 0, 0, { w: 1920, h: 1080, name: "Slide 1" }],
      [deckFrameId(1), 2120, 0, { w: 1920, h: 1080, name: "Slide 2" }],
      [deckFrameId(2), 4240, 0, { w: 1920, h: 1080, name: "Slide 3" }],
    ]);
    expect(plan.every(({ frame }) => frame.meta?.isSlide === true)).toBe(true);
    expect(planDeck(deckOf([], [], []), PAGE, [])).toEqual(plan);
  });

  it("gives a deck without slides one empty slide", () => {
    expect(planDeck(deckOf(), PAGE, []).map(({ frame }) => frame.props)).toEqual([{ w: 1920, h: 1080, name: "Slide 1" }]);
  });

  it("starts to the right of slides someone made, but not of its own", () => {
    const own = [{ id: "shape:mine", x: 0, w: 1920 }];
    expect(planDeck(deckOf([]), PAGE, own)[0]!.frame.x).toBe(2120);
    const withDeck = [...own, { id: deckFrameId(0), x: 2120, w: 1920 }];
    expect(planDeck(deckOf([]), PAGE, withDeck)[0]!.frame.x).toBe(2120);
  });

  it("puts a slide's background beneath its shapes", () => {
    const [slide] = planDeck(
      {
        v: 2,
        totalShapes: 1,
        slides: [
          { index: 0, background: "black", shapes: [{ kind: "geo", x: 0, y: 0, w: 5, h: 5, geo: "star", color: "red", fill: "fill" }] },
        ],
      },
      PAGE,
      [],
    );
    expect(slide!.background).toMatchObject({
      type: "geo",
      x: 0,
      y: 0,
      props: { w: 1920, h: 1080, color: "black", fill: "fill" },
      meta: { importBackground: true },
    });
  });

  it.each<[DeckShape, object]>([
    [
      {
        kind: "text",
        x: 10,
        y: 20,
        w: 5,
        h: 40,
        richText,
        plainText: "Hi",
        size: "l",
        scale: 1.5,
        textAlign: "middle",
        color: "grey",
        rotation: 0.5,
      },
      {
        type: "text",
        x: 10,
        y: 20,
        rotation: 0.5,
        props: { w: 20, autoSize: false, size: "l", scale: 1.5, textAlign: "middle", color: "grey", richText },
      },
    ],
    [
      { kind: "geo", x: 1, y: 2, w: 4, h: 300, geo: "ellipse", color: "blue", fill: "none" },
      { type: "geo", props: { geo: "ellipse", w: 10, h: 300, color: "blue", fill: "none", dash: "solid" } },
    ],
    [
      { kind: "line", x: 5, y: 6, dx: 200, dy: 0, color: "grey" },
      {
        type: "line",
        x: 5,
        y: 6,
        props: { color: "grey", points: { a1: { id: "a1", index: "a1", x: 0, y: 0 }, a2: { id: "a2", index: "a2", x: 200, y: 0 } } },
      },
    ],
    [
      { kind: "placeholder", x: 0, y: 0, w: 10, h: 300, placeholderType: "table", label: "Table could not be imported" },
      {
        type: "geo",
        props: {
          w: 40,
          h: 300,
          dash: "dashed",
          color: "grey",
          fill: "none",
          richText: {
            type: "doc",
            content: [
              { type: "paragraph", content: [{ type: "text", text: "Table could not be imported" }] },
              { type: "paragraph", content: [{ type: "text", text: "Drop or paste a replacement here" }] },
            ],
          },
        },
        meta: { importPlaceholder: true, placeholderType: "table" },
      },
    ],
  ])("makes %j into the canvas shape %j inside its slide", (shape, expected) => {
    const { shapes } = planDeck(deckOf([shape]), PAGE, [])[0]!;
    expect(shapes[0]!.shape).toMatchObject({ id: deckShapeId(0, 0), parentId: deckFrameId(0), ...expected });
  });

  it("makes an image into an asset of its address and a picture of that asset", () => {
    const { shapes } = planDeck(
      deckOf([{ kind: "image", x: 0, y: 0, w: 300, h: 5, url: "https://assets/p.png", imageW: 0, imageH: 0 }]),
      PAGE,
      [],
    )[0]!;
    const [{ shape, asset }] = shapes as [(typeof shapes)[number]];
    expect(asset).toMatchObject({
      type: "image",
      props: { name: "imported", src: "https://assets/p.png", w: 300, h: 5, mimeType: null, isAnimated: false },
      meta: {},
    });
    expect(shape).toMatchObject({ type: "image", props: { w: 300, h: 10, assetId: asset!.id } });
  });
});
