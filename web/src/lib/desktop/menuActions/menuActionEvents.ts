// The page's fan-out of menu picks: the handler table re-sends the picks that belong to a page as a
// window event, and the page that owns one subscribes to its id while it is mounted.
import { useEffect, useRef } from "react";

import type { MenuId } from "./menuIds";

/** The window event that re-sends a menu pick inside the page; its detail is the item's id. */
export const MENU_ACTION_EVENT = "reelmark:menu-action";

/** A handler answers false when it could not act on the current page; anything else takes the pick. */
export type MenuActionHandler = () => boolean | void;

/** Re-sends a pick; true when a page took it. */
export function dispatchMenuAction(id: MenuId): boolean {
  return !window.dispatchEvent(new CustomEvent(MENU_ACTION_EVENT, { detail: id, cancelable: true }));
}

/** Runs `handler` on every re-sent pick of `id` until the returned function is called. */
export function onMenuAction(id: MenuId, handler: MenuActionHandler): () => void {
  const listener = (event: Event) => {
    if (event instanceof CustomEvent && event.detail === id && handler() !== false) event.preventDefault();
  };
  window.addEventListener(MENU_ACTION_EVENT, listener);
  return () => window.removeEventListener(MENU_ACTION_EVENT, listener);
}

/**
 * Takes the re-sent picks of `id` while the calling component is mounted and `enabled` holds; a
 * page inside a split pane passes whether its pane is the active one, so one pick reaches one page.
 */
export function useMenuAction(id: MenuId, handler: MenuActionHandler, enabled = true): void {
  const latest = useRef(handler);
  useEffect(() => {
    latest.current = handler;
  });
  useEffect(() => {
    if (!enabled) return;
    return onMenuAction(id, () => latest.current());
  }, [id, enabled]);
}
