// The plan's own shapes and bindings. They stay out of the kit's global type maps: with more
// than 25 shape types there the compiler can no longer check the canvas feature's generic
// shape updates ({ id, type: shape.type, ... }). `diagramRecords.ts` is the one place where
// they cross into the kit's types.
import type { TLBaseBinding, TLBaseShape } from "tldraw";

import type { BoomProps } from "../../light/model/boomRig";
import type { LightProps } from "../../light/model/lightProps";
import type { CameraProps } from "../../model/camera";
import type { DollyProps, LabelProps, OpeningProps, SectionProps } from "../../model/records";
import type { SceneryProps } from "../../model/sceneryKinds";
import type { TrackSlot } from "../../model/trackLayout";

export type WallShape = TLBaseShape<"dg-wall", SectionProps>;
export type RoadShape = TLBaseShape<"dg-road", SectionProps>;
export type TrackShape = TLBaseShape<"dg-track", SectionProps>;
export type SectionShape = WallShape | RoadShape | TrackShape;
export type SectionType = SectionShape["type"];
export type OpeningShape = TLBaseShape<"dg-window", OpeningProps>;
export type DollyShape = TLBaseShape<"dg-dolly", DollyProps>;
export type CameraShape = TLBaseShape<"dg-camera", CameraProps>;
export type SceneryShape = TLBaseShape<"dg-scenery", SceneryProps>;
export type LabelShape = TLBaseShape<"dg-label", LabelProps>;
export type LightShape = TLBaseShape<"dg-light", LightProps>;
export type BoomShape = TLBaseShape<"dg-boom", BoomProps>;
export type DiagramShape = SectionShape | OpeningShape | DollyShape | CameraShape | SceneryShape | LabelShape | LightShape | BoomShape;
export type DiagramShapeType = DiagramShape["type"];

export type OpeningOnWall = TLBaseBinding<"dg-window-on-wall", { startCm: number; order: number }>;
export type DollyOnTrack = TLBaseBinding<"dg-dolly-on-track", { piece: TrackSlot; t: number; reverse: boolean }>;
export type CameraOnDolly = TLBaseBinding<"dg-camera-on-dolly", { rotation: number }>;
export type DiagramBinding = OpeningOnWall | DollyOnTrack | CameraOnDolly;
export type DiagramBindingType = DiagramBinding["type"];
