// What an open preset dialog does to the page behind it: the popover it came from stays open,
// and the keys typed into it never reach the canvas.
import { useEffect, type KeyboardEvent } from "react";

import { beginPopoverBusy, endPopoverBusy } from "../popoverState";

export function useHoldPopoverOpen(): void {
  useEffect(() => {
    beginPopoverBusy();
    return () => {
      endPopoverBusy();
    };
  }, []);
}

const stop = (event: KeyboardEvent) => event.stopPropagation();

export const KEEP_KEYS_FROM_CANVAS = { onKeyDown: stop, onKeyUp: stop } as const;
