// The notice for a document of a type this version has no editor for (written by a newer version).
import type { DocumentRendererProps } from "./documentRenderers";

export default function UnsupportedDocument({ document }: DocumentRendererProps) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-2 p-8 text-center text-[var(--text-sec)]">
      <p className="font-medium text-[var(--text-pri)]">{document.title || "Untitled"}</p>
      <p>This kind of document cannot be opened in this version.</p>
    </div>
  );
}
