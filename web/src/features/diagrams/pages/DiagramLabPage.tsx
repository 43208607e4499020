// The lighting and set diagram page: a floor plan at real size (one canvas unit is one
// centimetre) in an in-memory store, gone when the page unmounts.
import "tldraw/tldraw.css";

import { useEffect, useState } from "react";
import { Tldraw, type Editor } from "tldraw";

import { canvasAssetUrls } from "@/features/canvases/components/canvasAssetUrls";
import { CANVAS_UI_COMPONENTS } from "@/features/canvases/components/canvasKitSettings";
import { CanvasContextProvider } from "@/features/canvases/components/CanvasContext";
import { DiagramScaleBar } from "@/features/canvases/components/DiagramScaleBar";
import { exposeEditorForTests } from "@/features/canvases/components/testHook";
import { attachCanvasDiagnostics } from "@/features/canvases/data/diagnostics/attachCanvasDiagnostics";
import { CANVAS_LICENSE_KEY } from "@/lib/deployment/buildSettings";

import { AddItemsPanel } from "../components/addItems/AddItemsPanel";
import { addItemsOpenAtom } from "../components/addItems/addItemsState";
import { installOrphanOpeningRemoval } from "../components/bindings/openingOnWall";
import { installDollyUpkeep } from "../components/bindings/dollyUpkeep";
import { CameraLensTag } from "../components/CameraLensTag";
import { CameraPopover } from "../components/CameraPopover";
import { createDefaultScene } from "../components/defaultScene";
import { createDiagramStore } from "../components/diagramStore";
import { BINDING_UTILS, DIAGRAM_TOOLS, OVERLAY_UTILS, SHAPE_UTILS } from "../components/diagramUtils";
import { DiagramToolbar } from "../components/DiagramToolbar";
import { installFloorOrdering } from "../components/floorOrdering";
import { applySelectionColours } from "../components/selectionColours";
import { draggingCameraAtom } from "../components/shapes/cameraDrag";
import { LabelToneBar } from "../components/labels/LabelToneBar";
import { SectionDrawingLabel } from "../components/SectionDrawingLabel";
import { ShapeOptionsBar } from "../components/ShapeOptionsBar";
import { ToolLockChip } from "../components/ToolLockChip";
import { BoomPopover } from "../light/components/BoomPopover";
import { LightPopover } from "../light/components/LightPopover";
import { lightNametagsAtom } from "../light/components/nametagSwitch";
import { resetPopoverState } from "../light/components/popoverState";
import { previewComponents } from "../light/components/previewComponents";
import { setPreviewMode } from "../light/components/previewState";
import { checkSpriteArtworks } from "../model/spriteChecks";

// A registry out of step with the code that reads it stops the page here, not mid-drawing.
checkSpriteArtworks();

const COMPONENTS = { ...CANVAS_UI_COMPONENTS, Toolbar: DiagramToolbar, ...previewComponents(CANVAS_UI_COMPONENTS) };

function onMount(editor: Editor) {
  applySelectionColours(editor);
  const detachDiagnostics = attachCanvasDiagnostics(editor, "diagram");
  const detach = [installOrphanOpeningRemoval(editor), installFloorOrdering(editor), installDollyUpkeep(editor)];
  const unexpose = exposeEditorForTests(editor);
  createDefaultScene(editor);
  return () => {
    detach.forEach((off) => off());
    detachDiagnostics();
    unexpose();
  };
}

export default function DiagramLabPage() {
  const [store] = useState(() => createDiagramStore(SHAPE_UTILS, BINDING_UTILS));
  // The next visit starts without a half-finished drag, with the panel closed, and with the
  // preview and the light tags off.
  useEffect(
    () => () => {
      draggingCameraAtom.set(null);
      addItemsOpenAtom.set(false);
      lightNametagsAtom.set(false);
      resetPopoverState();
      setPreviewMode(false);
    },
    [],
  );
  return (
    <CanvasContextProvider value={{ documentId: "", projectId: "", mode: "diagram-lab" }}>
      <div data-rk-canvas="diagram-lab" className="fixed inset-0">
        <Tldraw
          store={store}
          shapeUtils={SHAPE_UTILS}
          bindingUtils={BINDING_UTILS}
          overlayUtils={OVERLAY_UTILS}
          tools={DIAGRAM_TOOLS}
          components={COMPONENTS}
          assetUrls={canvasAssetUrls}
          licenseKey={CANVAS_LICENSE_KEY}
          colorScheme="dark"
          onMount={onMount}
        >
          <LightPopover />
          <CameraPopover />
          <BoomPopover />
          <CameraLensTag />
          <AddItemsPanel />
          <ToolLockChip />
          <ShapeOptionsBar />
          <LabelToneBar />
          <DiagramScaleBar />
          <SectionDrawingLabel />
        </Tldraw>
      </div>
    </CanvasContextProvider>
  );
}
