// A row of controls that never runs past its width: it measures what fits and moves the controls
// that do not, last first, into a "More" menu. The menu holds the very same controls, so they keep
// their labels, accessible names, disabled and pressed states and what they do; a key hint given
// with a control is shown beside it there.
import { useCallback, useLayoutEffect, useRef, useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";

import { Button } from "../Button/Button";
import { TopbarExpanded } from "../Button/TopbarCollapseProvider";
import { Icon } from "../../icons/Icon";
import { Kbd } from "../Kbd";
import { Popover, PopoverContent, PopoverTrigger } from "../Popover";
import { naturalToolbarWidth, shownToolbarCount } from "./fitToolbar";

export interface OverflowToolbarItem {
  /** Stable key of the control, to remember its width while it is in the menu. */
  id: string;
  control: ReactNode;
  /** The control as the menu shows it, where the bar's form has no visible label (an icon). */
  menuControl?: ReactNode;
  /** Key hint of the control's action, shown beside it in the menu. */
  shortcut?: string;
}

export interface OverflowToolbarProps {
  items: readonly OverflowToolbarItem[];
  /** Accessible name of the toolbar; the menu is named after it too. */
  label: string;
  gap?: number;
  className?: string;
  style?: CSSProperties;
}

// A first guess at the "More" button's width, replaced by its measure once it is drawn.
const MORE_WIDTH_GUESS = 76;

// A press on a control that opens a menu or panel of its own keeps the "More" menu open (that
// panel belongs to it); any other press, a pick in that menu among them, has done its work, so the
// menu closes.
function endsTheMenu(event: MouseEvent<HTMLElement>): boolean {
  const control = (event.target as Element).closest(
    "button, a[href], [role='button'], [role='radio'], [role='menuitem'], [role='menuitemcheckbox'], [role='menuitemradio']",
  );
  return control !== null && !control.hasAttribute("aria-haspopup");
}

export function OverflowToolbar({ items, label, gap = 6, className, style }: OverflowToolbarProps) {
  const root = useRef<HTMLDivElement>(null);
  const moreButton = useRef<HTMLButtonElement>(null);
  const widths = useRef(new Map<string, number>());
  const moreWidth = useRef(MORE_WIDTH_GUESS);
  const ids = useRef<string[]>([]);
  ids.current = items.map((item) => item.id);
  const [shown, setShown] = useState(items.length);
  const [natural, setNatural] = useState<number | null>(null);
  const [open, setOpen] = useState(false);

  const fit = useCallback(() => {
    const element = root.current;
    if (!element) return;
    for (const node of element.querySelectorAll<HTMLElement>(":scope > [data-toolbar-item]")) {
      widths.current.set(node.dataset.toolbarItem ?? "", node.getBoundingClientRect().width);
    }
    if (moreButton.current) moreWidth.current = moreButton.current.getBoundingClientRect().width;
    const measured = ids.current.map((id) => widths.current.get(id) ?? null);
    setShown(shownToolbarCount({ widths: measured, available: element.clientWidth, gap, moreWidth: moreWidth.current }));
    setNatural(measured.every((width) => width !== null) ? naturalToolbarWidth(measured as number[], gap) : null);
  }, [gap]);

  // Before the browser paints: a control that does not fit is never drawn in the bar.
  useLayoutEffect(fit);

  useLayoutEffect(() => {
    const element = root.current;
    if (!element || typeof ResizeObserver === "undefined") return undefined;
    const observer = new ResizeObserver(fit);
    const observeAll = () => {
      observer.disconnect();
      observer.observe(element);
      for (const child of element.children) observer.observe(child);
    };
    observeAll();
    const changes = new MutationObserver(observeAll);
    changes.observe(element, { childList: true });
    return () => {
      observer.disconnect();
      changes.disconnect();
    };
  }, [fit]);

  const count = Math.min(shown, items.length);
  const folded = items.slice(count);

  return (
    <div
      ref={root}
      role="toolbar"
      aria-label={label}
      className={className}
      style={{
        display: "flex",
        alignItems: "center",
        gap,
        // The bar asks for the room of every control, so it takes them back as soon as its
        // container can give it, and gives way down to the "More" button.
        width: natural ?? undefined,
        maxWidth: "100%",
        minWidth: folded.length > 0 ? moreWidth.current : 0,
        flex: "0 1 auto",
        ...style,
      }}
    >
      {items.slice(0, count).map((item) => (
        <div key={item.id} data-toolbar-item={item.id} className="flex shrink-0 items-center">
          {item.control}
        </div>
      ))}
      {folded.length > 0 ? (
        <Popover open={open && folded.length > 0} onOpenChange={setOpen}>
          <PopoverTrigger asChild>
            <Button
              ref={moreButton}
              variant="secondary"
              size="sm"
              className="shrink-0"
              leadingIcon={<Icon name="more-horizontal" size="sm" />}
            >
              More
            </Button>
          </PopoverTrigger>
          <PopoverContent
            align="end"
            role="group"
            aria-label={`More ${label.toLowerCase()}`}
            style={{ minWidth: 200 }}
            // The menu itself takes the focus, so no control's tooltip pops up over it and Escape
            // closes it at once; Tab walks into its controls.
            onOpenAutoFocus={(event) => {
              event.preventDefault();
              (event.target as HTMLElement).focus();
            }}
          >
            <TopbarExpanded>
              <div className="flex flex-col" style={{ gap: 4 }} onClick={(event) => (endsTheMenu(event) ? setOpen(false) : undefined)}>
                {folded.map((item) => (
                  <div key={item.id} className="flex items-center justify-between" style={{ gap: 12 }}>
                    {item.menuControl ?? item.control}
                    {item.shortcut ? <Kbd shortcut={item.shortcut} /> : null}
                  </div>
                ))}
              </div>
            </TopbarExpanded>
          </PopoverContent>
        </Popover>
      ) : null}
    </div>
  );
}
