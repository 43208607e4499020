// Lights: the fixture with its attachment and stand at real size, and the handles that
// set the throw, turn the stand, pan the light and articulate a C stand.
import { Group2d, Polygon2d, Rectangle2d, T, type TLGeometryOpts, type TLHandle, Vec } from "tldraw";

import { DiagramShapeUtilBase, type DiagramHandleDragInfo, type DiagramRecordProps } from "../../components/shapes/diagramRecords";
import { initialOnly } from "../../components/shapes/diagramMigrations";
import { SpriteImage } from "../../components/sprites/SpriteImage";
import { SpriteLayer } from "../../components/sprites/SpriteLayer";
import { rotateAbout } from "../../model/spriteBounds";
import type { Point } from "../../model/vec";
import { ATTACHMENT_KEYS, FIXTURE_KEYS, fixtureOf } from "../model/lightFixtures";
import {
  armExtensionHandle,
  armSwingHandle,
  coneHandle,
  dragArmExtension,
  dragArmSwing,
  dragSupportTurn,
  dragThrow,
  supportHandle,
} from "../model/lightHandles";
import { normaliseDeg, snapDeg } from "../model/degrees";
import { cstandLayout, lightParts } from "../model/lightParts";
import { FIXTURE_GEOMETRY } from "../model/popoverPlacement";
import { checkBeamHex, checkGels, checkRange, checkSourceHex, LIGHT_DEFAULTS, LIGHT_RANGES, type LightProps } from "../model/lightProps";
import type { LightShape } from "../../components/shapes/diagramShapeTypes";
import { LightNametag } from "./LightNametag";
import { placedNametag } from "./nametagLayouts";
import { nametagsOnCanvas } from "./nametagSwitch";

const ranged = (key: keyof typeof LIGHT_RANGES) => T.number.check((v) => checkRange(key, v));
const gobo = T.literalEnum("none", "foliage", "blinds", "window");

const index = (i: number) => `a${i}` as TLHandle["index"];

export class LightShapeUtil extends DiagramShapeUtilBase {
  static type = "dg-light" as const;
  static migrations = initialOnly("dg-light");
  static props: DiagramRecordProps = {
    fixture: T.literalEnum(...FIXTURE_KEYS),
    // The kit's number type refuses infinities and not-a-number.
    throwCm: T.number,
    beamAngleDeg: T.number,
    beamOn: T.boolean,
    beamSourceHex: T.string.check(checkSourceHex),
    beamHex: T.string.check(checkBeamHex),
    beamMode: T.literalEnum("cct", "hsic", "rgb"),
    beamCct: ranged("beamCct"),
    beamDuv: ranged("beamDuv"),
    beamHue: ranged("beamHue"),
    beamSat: ranged("beamSat"),
    beamIntensity: ranged("beamIntensity"),
    gels: T.arrayOf(T.string).check(checkGels),
    attachment: T.literalEnum(...ATTACHMENT_KEYS),
    diffuserSize: T.literalEnum("small", "medium", "large"),
    gobo,
    legacyNarrowGobo: gobo.optional(),
    support: T.object({
      kind: T.literalEnum("none", "tripod", "lightstand", "cstand"),
      turnDeg: ranged("turnDeg"),
      cstand: T.object({ armDeg: ranged("armDeg"), extensionCm: ranged("extensionCm") }).optional(),
    }),
    presetId: T.string.nullable(),
    presetName: T.string.nullable(),
  };

  override getDefaultProps(): LightProps {
    return { ...LIGHT_DEFAULTS, support: { ...LIGHT_DEFAULTS.support }, gels: [] };
  }
  override canResize() {
    return false;
  }
  override hideRotateHandle() {
    return true;
  }
  override hideSelectionBoundsFg() {
    return true;
  }

  // A light's name tag is always within its bounds, so the canvas's index of shapes by bounds
  // (kept up to date from records alone) holds it whether or not tags are shown; only a shown
  // tag is hit, so clicking it selects the light. Asked for the fixture context, the geometry
  // is the fixture alone: popovers and handles place themselves by it.
  override getGeometry(shape: LightShape, opts?: TLGeometryOpts) {
    const fixture = new Rectangle2d({ ...lightParts(shape.props).bounds, isFilled: true });
    const tag = opts?.context === FIXTURE_GEOMETRY ? null : placedNametag(this.editor, shape);
    if (!tag) return fixture;
    const outline = new Polygon2d({
      points: tag.placement.corners.map((p) => Vec.From(p)),
      isFilled: true,
      isLabel: !nametagsOnCanvas(this.editor),
    });
    return new Group2d({ children: [fixture, outline] });
  }

  private fixtureBounds(shape: LightShape) {
    return this.editor.getShapeGeometry(shape.id, { context: FIXTURE_GEOMETRY }).bounds;
  }

  // Snapping lines lights up by their fixtures, tag or no tag.
  override getBoundsSnapGeometry(shape: LightShape) {
    return { points: this.fixtureBounds(shape).cornersAndCenter };
  }

  private panHandleY(shape: LightShape) {
    const top = this.fixtureBounds(shape).y;
    return Math.min(0, top) - (this.editor.options.coarseHandleRadius + 8) / this.editor.getZoomLevel();
  }

  override getHandles(shape: LightShape): TLHandle[] {
    const { props } = shape;
    if (fixtureOf(props.fixture).radial) return [];
    const handle = (id: string, label: string, i: number, at: Point): TLHandle => ({ id, label, type: "vertex", index: index(i), ...at });
    const handles = [handle("cone", "Beam throw", 1, coneHandle(props))];
    const stand = props.support.kind !== "none" && fixtureOf(props.fixture).supports ? supportHandle(props.support) : null;
    if (stand)
      handles.push({
        ...handle("support", props.support.kind === "cstand" ? "Leg pivot" : "Support turn", 2, stand),
        snapReferenceHandleId: "cone",
      });
    handles.push(handle("pan", "Light pan", 3, { x: 0, y: this.panHandleY(shape) }));
    if (stand && props.support.kind === "cstand") {
      handles.push(handle("arm-swing", "Arm swing", 4, armSwingHandle(props.support)));
      handles.push(handle("arm-extension", "Arm extension", 5, armExtensionHandle(props.support)));
    }
    return handles;
  }

  override onHandleDrag(shape: LightShape, info: DiagramHandleDragInfo) {
    const initial = (info.initial ?? shape) as LightShape;
    const { props } = initial;
    const snap = this.editor.inputs.shiftKey;
    const start = this.getHandles(initial).find((h) => h.id === info.handle.id);
    switch (info.handle.id) {
      case "cone":
        return { id: shape.id, type: shape.type, props: { throwCm: dragThrow(props, info.handle) } };
      case "support":
        return {
          id: shape.id,
          type: shape.type,
          props: { support: { ...props.support, turnDeg: dragSupportTurn(props.support, info.handle, snap) } },
        };
      case "pan":
        return start && this.pan(initial, start, info.handle, snap);
      case "arm-swing":
        return start && this.keepBase(initial, { ...props.support.cstand!, armDeg: dragArmSwing(props.support, start, info.handle, snap) });
      case "arm-extension":
        return (
          start && this.keepBase(initial, { ...props.support.cstand!, extensionCm: dragArmExtension(props.support, start, info.handle) })
        );
    }
  }

  // Turns the light about its C stand's column tip or its middle; a C stand's legs and arm stay put.
  private pan(initial: LightShape, start: Point, handle: Point, snap: boolean) {
    const { support } = initial.props;
    const cstand = support.kind === "cstand";
    const bounds = this.fixtureBounds(initial);
    const pivot = cstand ? cstandLayout(support).tip : { x: bounds.center.x, y: bounds.center.y };
    if (handle.x === pivot.x && handle.y === pivot.y) return;
    const swept = Math.atan2(handle.y - pivot.y, handle.x - pivot.x) - Math.atan2(start.y - pivot.y, start.x - pivot.x);
    const rotation = (snapDeg(((initial.rotation + swept) * 180) / Math.PI, snap) * Math.PI) / 180;
    const turn = ((rotation - initial.rotation) * 180) / Math.PI;
    const moved = this.keepPoint(initial, pivot, pivot, rotation);
    if (!cstand) return { id: initial.id, type: initial.type, rotation, ...moved };
    const turned = {
      ...support,
      turnDeg: normaliseDeg(support.turnDeg - turn),
      cstand: { ...support.cstand!, armDeg: normaliseDeg(support.cstand!.armDeg - turn) },
    };
    return { id: initial.id, type: initial.type, rotation, ...moved, props: { support: turned } };
  }

  // The shape's position that puts `after` (in the frame at `rotation`) where `before` is on the page.
  private keepPoint(initial: LightShape, before: Point, after: Point, rotation: number) {
    const page = rotateAbout(before, { deg: (initial.rotation * 180) / Math.PI, about: { x: 0, y: 0 } });
    const next = rotateAbout(after, { deg: (rotation * 180) / Math.PI, about: { x: 0, y: 0 } });
    return { x: initial.x + page.x - next.x, y: initial.y + page.y - next.y };
  }

  private keepBase(initial: LightShape, cstand: NonNullable<LightProps["support"]["cstand"]>) {
    const support = { ...initial.props.support, cstand };
    const moved = this.keepPoint(initial, cstandLayout(initial.props.support).knuckle, cstandLayout(support).knuckle, initial.rotation);
    return { id: initial.id, type: initial.type, ...moved, props: { support } };
  }

  override component(shape: LightShape) {
    const { props } = shape;
    return (
      <>
        <SpriteLayer>
          {lightParts(props).parts.map(({ asset, alt, turn }) => (
            <SpriteImage key={alt} asset={asset} alt={alt} turn={turn} />
          ))}
        </SpriteLayer>
        <LightNametag shape={shape} />
      </>
    );
  }

  override getIndicatorPath() {
    return undefined;
  }
}
