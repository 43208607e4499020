// Style rules for the custom outline of geometric shapes and the outline of texts and notes,
// built from the shapes of the current page (ids and colours validated by the rule builders).
import { useEditor, useValue } from "tldraw";

import { geoStrokeRules, TEXT_OUTLINE_BASE_RULE, textOutlineRules } from "../model/strokeStyles";

function useCurrentPageShapes(kind: string, pick: (shape: { type: string; meta: Record<string, unknown> }) => boolean) {
  const editor = useEditor();
  return useValue(
    kind,
    () =>
      editor
        .getCurrentPageShapes()
        .filter(pick)
        .map((shape) => ({ id: shape.id as string, meta: shape.meta as Record<string, unknown> })),
    [editor],
  );
}

export function GeoStrokeStyles() {
  const shapes = useCurrentPageShapes("stroked geo shapes", (shape) => shape.type === "geo" && shape.meta.strokeOn === true);
  const rules = geoStrokeRules(shapes);
  return rules ? <style data-rk-geo-strokes="">{rules}</style> : null;
}

export function TextOutlineStyles() {
  const shapes = useCurrentPageShapes(
    "outlined texts",
    (shape) => (shape.type === "text" || shape.type === "note") && shape.meta.textOutline === true,
  );
  return <style data-rk-text-outlines="">{`${TEXT_OUTLINE_BASE_RULE}\n${textOutlineRules(shapes)}`}</style>;
}
