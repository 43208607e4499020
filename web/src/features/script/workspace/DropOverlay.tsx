// The full-page overlay while script files are dragged over the page.
import { Icon } from "@/components/icons/Icon";

const SHOWN_FORMATS = [".fountain", ".fdx", ".pdf"];

export function DropOverlay() {
  return (
    <div
      data-testid="script-drop-overlay"
      className="pointer-events-none absolute inset-0 z-30 flex flex-col items-center justify-center gap-3 border-2 border-dashed border-primary bg-background/85"
    >
      <Icon name="upload" size="xl" />
      <p className="text-lg font-semibold">Drop your script here</p>
      <p className="text-sm text-muted-foreground">Supported formats</p>
      <div className="flex gap-2">
        {SHOWN_FORMATS.map((format) => (
          <span key={format} className="rounded-full border px-2 py-0.5 font-mono text-xs">
            {format}
          </span>
        ))}
      </div>
    </div>
  );
}
