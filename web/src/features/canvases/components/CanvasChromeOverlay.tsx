// The chrome drawn inside every canvas editor: the stroke and outline rules, the brush defaults, the shot card
// picker of an editable project canvas, the template chooser and the mention candidates of an
// editable one, and the extras a host adds. A host that hides its chrome (a slide show) keeps
// only the style rules.
import type { ReactNode } from "react";
import { useEditor, useValue } from "tldraw";

import { BrushShapeDefaults } from "./brushes/BrushShapeDefaults";
import { useCanvasContext } from "./CanvasContext";
import { ColumnArrowKeys } from "./ColumnArrowKeys";
import { MentionCandidatesProvider } from "./MentionCandidatesProvider";
import { shotCardPickerOpen } from "./shotCard/canvasAtoms";
import { ShotCardPickerOverlay } from "./shotCard/ShotCardPickerOverlay";
import { GeoStrokeStyles, TextOutlineStyles } from "./StrokeStyles";
import { TemplateChooser } from "./templates/TemplateChooser";

export function CanvasChromeOverlay({ extras, hideAll = false }: { extras?: ReactNode; hideAll?: boolean }) {
  const editor = useEditor();
  const { projectId } = useCanvasContext();
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const pickerOpen = useValue("shot picker open", () => shotCardPickerOpen.get(), []);
  if (hideAll)
    return (
      <>
        <GeoStrokeStyles />
        <TextOutlineStyles />
      </>
    );
  return (
    <>
      <GeoStrokeStyles />
      <TextOutlineStyles />
      {readonly ? null : <BrushShapeDefaults />}
      {readonly ? null : <ColumnArrowKeys />}
      {readonly ? null : <MentionCandidatesProvider />}
      {!readonly && projectId ? <ShotCardPickerOverlay isOpen={pickerOpen} projectId={projectId} /> : null}
      {readonly ? null : <TemplateChooser />}
      {extras}
    </>
  );
}
