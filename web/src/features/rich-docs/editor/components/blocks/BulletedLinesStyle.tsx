// "Dot points": text with this style shows a bullet before each of its lines (drawn by the
// bulletedLineMarkers extension, one per line however the line's runs are styled).
import { createReactStyleSpec } from "@blocknote/react";

export const bulletedLinesStyle = createReactStyleSpec(
  { type: "bulletedLines", propSchema: "boolean" },
  { render: ({ contentRef }) => <span className="rk-bulleted-lines" ref={contentRef} /> },
);
