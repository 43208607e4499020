// The right column of the script panel: the links of the selected shot with the range picker, or
// without one shot selected, every link of the project in screenplay order.
import type { ScriptLinkRow } from "@/features/script/model/projectScript";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import type { DockLink } from "../../data/useShotDockLinks";
import { linkLinesLabel } from "../../model/scriptLinkRange";

export type LinkStep = "idle" | "picking-start" | "picking-end";

function LinkRow({
  link,
  onJump,
  onRemove,
  removing,
}: {
  link: DockLink;
  onJump: (index: number) => void;
  onRemove: () => void;
  removing: boolean;
}) {
  const start = link.start_char;
  return (
    <li className="group/link relative rounded-md px-2 py-1.5 hover:bg-muted">
      <button
        type="button"
        title="Jump to this block"
        disabled={start === null}
        onClick={() => start !== null && onJump(start)}
        className="block w-full text-left"
      >
        {link.beat_label ? <span className="line-clamp-2 text-xs italic">“{link.beat_label}”</span> : null}
        {start !== null ? (
          <span className="block text-[11px] text-muted-foreground">{linkLinesLabel(start, link.end_char ?? start)}</span>
        ) : null}
      </button>
      <button
        type="button"
        aria-label="Remove link"
        disabled={removing}
        onClick={onRemove}
        className="absolute right-1 top-1 hidden rounded p-0.5 text-muted-foreground hover:text-destructive group-hover/link:block focus-visible:block"
      >
        <Icon name="x" size="sm" />
      </button>
    </li>
  );
}

export function ShotLinksList({
  shotLabel,
  shotDescription,
  links,
  isLoading,
  linkStep,
  saving,
  removing,
  onStart,
  onCancel,
  onJump,
  onRemove,
}: {
  shotLabel: string;
  shotDescription: string | null;
  links: readonly DockLink[];
  isLoading: boolean;
  linkStep: LinkStep;
  saving: boolean;
  removing: boolean;
  onStart: () => void;
  onCancel: () => void;
  onJump: (index: number) => void;
  onRemove: (linkId: string) => void;
}) {
  return (
    <div className="flex flex-col gap-2 p-2 text-sm">
      <div>
        <p className="text-[11px] uppercase text-muted-foreground">Linking to</p>
        <p className="font-semibold">{shotLabel}</p>
        {shotDescription ? <p className="line-clamp-2 text-xs text-muted-foreground">{shotDescription}</p> : null}
      </div>
      {linkStep === "idle" ? (
        <Button size="sm" variant="secondary" onClick={onStart} disabled={saving}>
          {saving ? <Icon name="loader" size="sm" className="animate-spin" /> : null}
          Select range to link
        </Button>
      ) : (
        <div className="flex items-center gap-2 text-xs">
          <span className="size-2 animate-pulse rounded-full bg-primary" />
          <span className="flex-1">
            {linkStep === "picking-start" ? "Click start block" : "Click end block"}
            <br />
            in the editor
          </span>
          <Button size="sm" variant="ghost" onClick={onCancel}>
            Cancel
          </Button>
        </div>
      )}
      {isLoading ? (
        <Icon name="loader" size="sm" className="animate-spin" />
      ) : links.length === 0 ? (
        <p className="text-xs text-muted-foreground">
          No links yet.
          <br />
          Select a range then
          <br />
          click blocks to link.
        </p>
      ) : (
        <>
          <ul className="flex flex-col gap-1">
            {links.map((link) => (
              <LinkRow key={link.id} link={link} onJump={onJump} onRemove={() => onRemove(link.id)} removing={removing} />
            ))}
          </ul>
          <p className="text-[11px] text-muted-foreground">
            {links.length} {links.length === 1 ? "link" : "links"}
          </p>
        </>
      )}
    </div>
  );
}

export function ProjectLinksList({
  links,
  isLoading,
  onJump,
}: {
  links: readonly ScriptLinkRow[];
  isLoading: boolean;
  onJump: (index: number) => void;
}) {
  return (
    <div className="flex flex-col gap-2 p-2 text-sm">
      {isLoading ? (
        <Icon name="loader" size="sm" className="animate-spin" />
      ) : links.length === 0 ? (
        <p className="text-xs text-muted-foreground">
          No script links yet.
          <br />
          Select a shot to start linking.
        </p>
      ) : (
        <>
          <p className="text-[11px] uppercase text-muted-foreground">All links · script order</p>
          <ul className="flex flex-col gap-1">
            {links.map((link) => (
              <li key={link.id}>
                <button
                  type="button"
                  title="Jump to this block"
                  disabled={link.start_char === null}
                  onClick={() => link.start_char !== null && onJump(link.start_char)}
                  className="block w-full rounded-md px-2 py-1 text-left hover:bg-muted"
                >
                  <span className="rounded-full bg-primary/10 px-1.5 text-[11px] font-medium text-primary">
                    {link.shot_number ? `Shot ${link.shot_number}` : "Shot"}
                  </span>{" "}
                  {link.start_char !== null ? (
                    <span className="text-[11px] text-muted-foreground">
                      {linkLinesLabel(link.start_char, link.end_char ?? link.start_char)}
                    </span>
                  ) : null}
                  {link.beat_label ? <span className="line-clamp-2 text-xs italic">“{link.beat_label}”</span> : null}
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
      <p className="mt-2 text-[11px] text-muted-foreground">
        Select a shot in the
        <br />
        Shotlist to add links
      </p>
    </div>
  );
}
