// What every synced canvas editor hands the kit besides its store, components and theme: our tools
// and actions, our shapes, the kit options, the asset limit, where the kit's own assets live and
// the deployment's license key.
import { CANVAS_LICENSE_KEY } from "@/lib/deployment/buildSettings";
import { canvasAssetUrls } from "./canvasAssetUrls";
import { CANVAS_EXTRA_TOOLS, CANVAS_KIT_OPTIONS, CANVAS_MAX_ASSET_BYTES, CANVAS_TOOL_OVERRIDES } from "./canvasKitSettings";
import { customShapeUtils } from "./shapes/canvasShapeUtils";

export const SYNCED_CANVAS_KIT_PROPS = {
  overrides: CANVAS_TOOL_OVERRIDES,
  tools: CANVAS_EXTRA_TOOLS,
  shapeUtils: customShapeUtils,
  options: CANVAS_KIT_OPTIONS,
  maxAssetSize: CANVAS_MAX_ASSET_BYTES,
  assetUrls: canvasAssetUrls,
  licenseKey: CANVAS_LICENSE_KEY,
};
