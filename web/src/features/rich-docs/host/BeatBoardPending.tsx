// Stands in for the beat board until its editor is part of the page.
import type { DocumentRendererProps } from "./documentRenderers";

export default function BeatBoardPending({ document }: DocumentRendererProps) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-2 p-8 text-center text-[var(--text-sec)]">
      <p className="font-medium text-[var(--text-pri)]">{document.title || "Untitled"}</p>
      <p>This document opens with the beat board editor.</p>
    </div>
  );
}
