// A cell editor's popover whose parts are mounted only once the editor first opens: a long shot
// list holds thousands of closed editors, and each closed popover still cost its root, portal and
// layer to mount. The trigger is the caller's own element, drawn outside the popover and anchored
// by reference, so it stays the same element (and keeps the focus) when the parts arrive.
import { useRef, useState, type ComponentProps, type ReactNode, type RefObject } from "react";

import { Popover, PopoverAnchor, PopoverContent } from "@/components/primitives/Popover";

export type CellPopoverProps = Omit<ComponentProps<typeof PopoverContent>, "children"> & {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  modal?: boolean;
  /** The closed editor; its element anchors the popover. */
  trigger: (anchor: RefObject<HTMLButtonElement | null>) => ReactNode;
  children: ReactNode;
};

export function CellPopover({ open, onOpenChange, modal = true, trigger, children, onCloseAutoFocus, ...content }: CellPopoverProps) {
  const anchor = useRef<HTMLButtonElement | null>(null);
  // Once mounted the parts stay, so a closing popover still plays its way out.
  const [mounted, setMounted] = useState(open);
  if (open && !mounted) setMounted(true);
  return (
    <>
      {trigger(anchor)}
      {mounted ? (
        <Popover open={open} onOpenChange={onOpenChange} modal={modal}>
          <PopoverAnchor virtualRef={anchor as RefObject<HTMLButtonElement>} />
          <PopoverContent
            {...content}
            // The popover knows no trigger of its own: the focus goes back to the cell.
            onCloseAutoFocus={(event) => {
              onCloseAutoFocus?.(event);
              if (event.defaultPrevented) return;
              event.preventDefault();
              anchor.current?.focus();
            }}
          >
            {children}
          </PopoverContent>
        </Popover>
      ) : null}
    </>
  );
}
