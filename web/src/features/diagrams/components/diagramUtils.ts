// The shape, binding, overlay and tool utilities the diagram page hands to the canvas kit.
import type { TLAnyBindingUtilConstructor, TLAnyOverlayUtilConstructor, TLAnyShapeUtilConstructor } from "tldraw";

import { VectorEraserTool } from "@/features/canvases/components/brushes/VectorEraserTool";
import { RoundedGeoShapeUtil } from "@/features/canvases/components/shapes/RoundedGeoShapeUtil";

import { BoomShapeUtil } from "../light/components/BoomShapeUtil";
import { LightShapeUtil } from "../light/components/LightShapeUtil";

import { CameraOnDollyBindingUtil, DollyOnTrackBindingUtil } from "./bindings/dollies";
import { OpeningOnWallBindingUtil } from "./bindings/openingOnWall";
import { CameraShapeUtil } from "./shapes/CameraShapeUtil";
import { DollyShapeUtil } from "./shapes/DollyShapeUtil";
import { LabelShapeUtil } from "./shapes/LabelShapeUtil";
import { OpeningShapeUtil } from "./shapes/OpeningShapeUtil";
import { RoadShapeUtil } from "./shapes/RoadShapeUtil";
import { SceneryShapeUtil } from "./shapes/SceneryShapeUtil";
import { TrackShapeUtil } from "./shapes/TrackShapeUtil";
import { WallShapeUtil } from "./shapes/WallShapeUtil";
import { HandleDiscOverlay } from "./overlays/HandleDiscOverlay";
import { WallAlignmentOverlay } from "./overlays/WallAlignmentOverlay";
import { WallEndsOverlay } from "./overlays/WallEndsOverlay";
import { RoadTool, TrackTool, WallTool } from "./tools/SectionTool";

export const SHAPE_UTILS = [
  RoundedGeoShapeUtil,
  LightShapeUtil,
  CameraShapeUtil,
  SceneryShapeUtil,
  WallShapeUtil,
  RoadShapeUtil,
  TrackShapeUtil,
  DollyShapeUtil,
  OpeningShapeUtil,
  LabelShapeUtil,
  BoomShapeUtil,
] as unknown as TLAnyShapeUtilConstructor[];

export const BINDING_UTILS = [
  OpeningOnWallBindingUtil,
  DollyOnTrackBindingUtil,
  CameraOnDollyBindingUtil,
] as unknown as TLAnyBindingUtilConstructor[];

// The toolbar's Draw offers the eraser among its brushes, here as on every canvas.
export const DIAGRAM_TOOLS = [WallTool, RoadTool, TrackTool, VectorEraserTool];

export const OVERLAY_UTILS: TLAnyOverlayUtilConstructor[] = [WallEndsOverlay, HandleDiscOverlay, WallAlignmentOverlay];
