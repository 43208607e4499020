// The diagram page's toolbar: the section drawing tools, the add commands, the kit's freehand
// and text tools, the light preview and tag switches and snapping, in the canvas toolbar.
import type { MouseEvent } from "react";
import Mic from "lucide-react/icons/mic";
import Truck from "lucide-react/icons/truck";
import TrainTrack from "lucide-react/icons/train-track";
import { useEditor, useValue, type Editor } from "tldraw";

import { canvasSnappingAtom, setCanvasSnapping } from "@/features/canvases/components/canvasSnapping";
import { CanvasToolbar, type ToolbarItem } from "@/features/canvases/components/toolbar/CanvasToolbar";
import { TOOLBAR_SEPARATOR_ID } from "@/features/canvases/model/activeIsland";

import { bounceModeAtom, previewModeAtom, setBounceMode, setPreviewMode } from "../light/components/previewState";
import { lightNametagsAtom } from "../light/components/nametagSwitch";
import { addItemsOpenAtom } from "./addItems/addItemsState";
import { addScenery } from "./addPlanItems";
import { addChapmanDolly } from "./bindings/dollies";
import { addShapeAtViewportCentre } from "./addShape";
import { DgIcon } from "./DgIcon";
import { ToolbarIslandHost } from "./ToolbarIslandHost";

// A click arms the tool; a double click also toggles the tool lock.
function drawingTool(editor: Editor, id: string, event: MouseEvent<HTMLElement>) {
  if (editor.getCurrentToolId() !== id) editor.setCurrentTool(id);
  if (event.detail === 2) editor.updateInstanceState({ isToolLocked: !editor.getInstanceState().isToolLocked });
}

export function DiagramToolbar() {
  const editor = useEditor();
  const tool = useValue("diagram tool", () => editor.getCurrentToolId(), [editor]);
  const snapping = useValue("diagram snapping", () => canvasSnappingAtom.get(), []);
  const addItemsOpen = useValue(addItemsOpenAtom);
  const preview = useValue(previewModeAtom);
  const bounce = useValue(bounceModeAtom);
  const nametags = useValue(lightNametagsAtom);
  const layout: (ToolbarItem | string)[] = [
    {
      id: "dg-wall",
      label: "Wall",
      icon: <DgIcon name="brick-wall" size={20} />,
      isActive: tool === "dg-wall",
      run: (e) => drawingTool(editor, "dg-wall", e),
    },
    {
      id: "dg-road",
      label: "Road",
      icon: <DgIcon name="road" size={18} />,
      isActive: tool === "dg-road",
      run: (e) => drawingTool(editor, "dg-road", e),
    },
    {
      id: "dg-track",
      label: "Dolly track",
      icon: <TrainTrack size={20} />,
      isActive: tool === "dg-track",
      run: (e) => drawingTool(editor, "dg-track", e),
    },
    TOOLBAR_SEPARATOR_ID,
    {
      id: "dg-light",
      label: "Add light",
      icon: <DgIcon name="spotlight" size={20} />,
      run: () => addShapeAtViewportCentre(editor, "dg-light", "add light"),
    },
    {
      id: "dg-camera",
      label: "Add camera",
      icon: <DgIcon name="video" size={20} />,
      run: () => addShapeAtViewportCentre(editor, "dg-camera", "add camera"),
    },
    {
      id: "dg-boom",
      label: "Add boom mic",
      icon: <Mic size={20} />,
      run: () => addShapeAtViewportCentre(editor, "dg-boom", "add boom mic"),
    },
    { id: "dg-chapman", label: "Add Chapman dolly", icon: <Truck size={20} />, run: () => addChapmanDolly(editor) },
    TOOLBAR_SEPARATOR_ID,
    {
      id: "dg-scenery",
      label: "Add items",
      icon: <DgIcon name="trees" size={20} />,
      isActive: addItemsOpen,
      run: () => addItemsOpenAtom.set(!addItemsOpen),
    },
    {
      id: "dg-person",
      label: "Add a standing person",
      icon: <DgIcon name="person" size={24} />,
      run: () => addScenery(editor, "person-standing"),
    },
    TOOLBAR_SEPARATOR_ID,
    "draw",
    "text",
    TOOLBAR_SEPARATOR_ID,
    {
      id: "dg-preview",
      label: preview ? "Exit light preview" : "Preview lights",
      icon: <DgIcon name="lightbulb" size={20} />,
      isActive: preview,
      run: () => setPreviewMode(!preview),
    },
    ...(preview
      ? [
          {
            id: "dg-bounce",
            label: bounce ? "Disable bounce" : "Enable bounce",
            icon: <DgIcon name="lights" size={20} />,
            isActive: bounce,
            run: () => setBounceMode(!bounce),
          },
        ]
      : []),
    {
      id: "dg-nametags",
      label: nametags ? "Hide light tags" : "Show light tags",
      icon: <DgIcon name="saved" size={20} />,
      isActive: nametags,
      run: () => lightNametagsAtom.set(!nametags),
    },
    TOOLBAR_SEPARATOR_ID,
    {
      id: "snapping",
      label: snapping ? "Disable snapping" : "Enable snapping",
      icon: <DgIcon name="measure" size={24} />,
      isActive: snapping,
      run: () => setCanvasSnapping(!snapping),
    },
  ];
  return (
    <ToolbarIslandHost>
      <CanvasToolbar layout={layout} />
    </ToolbarIslandHost>
  );
}
