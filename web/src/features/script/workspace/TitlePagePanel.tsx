// The editor's header: the "Title Page" toggle, which fades out once the page is scrolled down,
// and the open title page above the script (read-only when locked or without edit rights).
import { ScriptTitlePageEditor } from "../components/ScriptTitlePageEditor";
import type { TitlePage } from "../model/titlePage";

const FADE_AFTER_PX = 60;

export interface TitlePagePanelProps {
  open: boolean;
  onToggle: () => void;
  scrollOffset: number;
  titlePage: TitlePage;
  readOnly: boolean;
  onChange: (page: TitlePage) => void;
}

export function TitlePagePanel({ open, onToggle, scrollOffset, titlePage, readOnly, onChange }: TitlePagePanelProps) {
  const faded = scrollOffset > FADE_AFTER_PX;
  return (
    <div className="flex flex-col items-center gap-3 pt-2">
      <button
        type="button"
        data-tour="script-title-page-toggle"
        title={open ? "Hide title page" : "Show title page"}
        aria-pressed={open}
        onClick={faded ? undefined : onToggle}
        className="rounded-full border px-3 py-0.5 text-xs text-muted-foreground transition-opacity hover:bg-muted"
        style={{ opacity: faded ? 0 : 1, pointerEvents: faded ? "none" : undefined }}
      >
        Title Page
      </button>
      {open ? (
        <div data-testid="script-title-page" className="max-h-[50vh] w-full max-w-[816px] overflow-auto">
          <ScriptTitlePageEditor data={titlePage} onChange={readOnly ? () => undefined : onChange} />
        </div>
      ) : null}
    </div>
  );
}
