// The light heads, attachments and stands are drawn so that the lights' mouths and emitters, the
// C stand's arm and the boom's pole come out at the sizes the lights and the boom are built on.
import { describe, expect, it } from "vitest";

import { artExtent, spriteRecord, type SizedAsset, type SpriteName } from "../spriteAssets";
import { anchorPoint, mountOn, placeByAnchor, placeCentred, type PlacedAsset } from "../spriteMounts";
import { artworkAsset } from "../spriteScales";

const led = placeByAnchor(artworkAsset("led"), "emitter-tab");
const ledYoke = anchorPoint(led, "yoke")!;

// A fixture with a yoke shares the LED head's yoke point; one without is centred on the origin.
function fixture(name: SpriteName): PlacedAsset {
  if (name === "led") return led;
  const asset = artworkAsset(name);
  const yoke = asset.anchors.yoke;
  if (!yoke) return placeCentred(asset);
  return { ...asset, leftCm: ledYoke.x - yoke.x, topCm: ledYoke.y - yoke.y, mount: null };
}

const top = (placed: PlacedAsset) => placed.topCm + placed.extent.top;
const diffuser = { small: "diffuser-small-width", medium: "diffuser-medium-width", large: "diffuser-large-width" } as const;

function mouth(head: SpriteName, attachment?: SpriteName | [SpriteName, keyof typeof diffuser]) {
  const body = fixture(head);
  const [name, size] = Array.isArray(attachment) ? attachment : [attachment, undefined];
  const part: SizedAsset | undefined = name && (size ? artworkAsset(name, artExtent(diffuser[size])) : artworkAsset(name));
  const fitted = part ? mountOn(part, body)! : null;
  const front = fitted && top(fitted) < top(body) ? fitted : body;
  const emitter = (front.emitterWidthCm ?? body.emitterWidthCm ?? front.artWidthCm) / 2;
  return { plane: top(front), half: front === led ? 12 : front.artWidthCm / 2, source: size ? front.artWidthCm / 2 : emitter };
}

describe("the light artworks", () => {
  it.each([
    ["LED", mouth("led"), 0, 12, 5.21],
    ["LED, narrow", mouth("led", "attachment-narrow"), -17.09, 9.45, 9.45],
    ["tungsten, narrow", mouth("tungsten-light", "attachment-narrow"), -17.09, 9.45, 9.45],
    ["LED, spotlight", mouth("led", "attachment-spotlight"), -43.5, 12.19, 7.99],
    ["LED, reflector", mouth("led", "attachment-reflector"), -4.31, 12.43, 12.43],
    ["LED, barndoors", mouth("led", "attachment-barndoors"), -14.04, 17.21, 5.21],
    ["LED, small dome", mouth("led", ["attachment-dome", "small"]), -14.83, 22.5, 22.5],
    ["LED, medium dome", mouth("led", ["attachment-dome", "medium"]), -21.8, 32.5, 32.5],
    ["LED, large dome", mouth("led", ["attachment-dome", "large"]), -30.5, 45, 45],
    ["LED, small lantern", mouth("led", ["attachment-lantern", "small"]), -28.37, 22.5, 22.5],
    ["LED, medium lantern", mouth("led", ["attachment-lantern", "medium"]), -41.35, 32.5, 32.5],
    ["LED, large lantern", mouth("led", ["attachment-lantern", "large"]), -57.58, 45, 45],
    ["tungsten", mouth("tungsten-light"), 0, 16.4, 5.21],
    ["tungsten, PAR", mouth("tungsten-light", "attachment-par"), -7.09, 15.64, 5.21],
    ["panel", mouth("led-panel"), 6.07, 30, 25.81],
    ["Pavo 2 ft", mouth("pavo-2ft"), 12.32, 30.48, 25.44],
    ["Pavo 4 ft", mouth("pavo-4ft"), 12.11, 60.96, 55.34],
    ["bare bulb", mouth("light-bulb"), -6.92, 4, 4],
    ["table lamp", mouth("table-lamp"), -15, 15, 4.53],
    ["desk lamp", mouth("desk-lamp"), -26.49, 16, 6.27],
    ["flashlight", mouth("flashlight"), -9.25, 2.75, 2.4],
  ])("give the %s its mouth plane, mouth and source half-widths", (_what, got, plane, half, source) => {
    expect(got.plane).toBeCloseTo(plane, 2);
    expect(got.half).toBeCloseTo(half, 2);
    expect(got.source).toBeCloseTo(source, 2);
  });
});

describe("the stand artworks", () => {
  it("put the C stand's knuckle 146.55 cm from its column tip, sliding from −135.48 to 39.04 cm", () => {
    const arm = artworkAsset("c-stand-arm");
    const { fills } = spriteRecord("c-stand-arm");
    const k = arm.cmPerUnit;
    expect(arm.anchors.knuckle!.x - arm.anchors["column-tip"]!.x).toBeCloseTo(146.55, 2);
    // The knuckle, the arm's one inset element, slides from the grip to the tube's far end.
    expect((fills["film-shadow-teal"]!.right - fills.inset!.left) * k).toBeCloseTo(-135.48, 2);
    expect((fills.structure!.right - fills.inset!.right) * k).toBeCloseTo(39.04, 2);
  });

  it("give the boom pole its longest stop", () => {
    expect(artworkAsset("boom-arm").artWidthCm).toBeCloseTo(195.79, 2);
  });
});
