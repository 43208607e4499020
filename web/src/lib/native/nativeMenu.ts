// "More" menus inside the native Apple host: the host draws the menu itself and answers with the
// chosen item's key, which runs the item's handler here. One menu is pending at a time.
import { isValidElement, useEffect, type ReactElement, type ReactNode } from "react";

import { isNativeHosted } from "../host/host";
import { postToNativeShell } from "./nativeSession";

export interface MenuActionItem {
  id: string;
  label: ReactNode;
  icon?: ReactElement | null;
  onSelect?: () => void;
  destructive?: boolean;
  disabled?: boolean;
  shortcut?: string;
  // Run instead of onSelect once the host has asked the user to confirm (destructive items only).
  confirmedOnSelect?: () => void;
  confirmMessage?: string;
}

export interface NativeMenuTarget {
  target: string;
  id: string;
  title?: string | null;
}

export interface NativeMenuRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface NativeMenuEntry {
  key: string;
  label: string;
  icon: string | null;
  role: "destructive" | "default";
  confirm: boolean;
  confirmMessage: string | null;
}

export interface NativeMenuMessage {
  type: "menu-context";
  target: string;
  id: string;
  title: string | null;
  rect: NativeMenuRect | null;
  items: NativeMenuEntry[];
}

export interface NativeMenuAnswer {
  target: string;
  id: string;
  action: unknown;
}

export const NATIVE_ACTION_EVENT = "reelmark:action";

interface PendingMenu {
  target: string;
  id: string;
  handlers: Map<string, () => void>;
}

let pending: PendingMenu | null = null;

export function hasNativeShellHandler(): boolean {
  return isNativeHosted();
}

function iconName(icon: ReactElement | null | undefined): string | null {
  if (!isValidElement<{ name?: unknown }>(icon)) return null;
  return typeof icon.props.name === "string" ? icon.props.name : null;
}

export function postNativeMenu(menu: NativeMenuTarget, items: readonly MenuActionItem[], rect: NativeMenuRect | null): void {
  const offered = items.filter(
    (item): item is MenuActionItem & { label: string; onSelect: () => void } =>
      !item.disabled && typeof item.label === "string" && typeof item.onSelect === "function",
  );
  if (offered.length === 0) return;
  const handlers = new Map<string, () => void>();
  const entries = offered.map((item): NativeMenuEntry => {
    const confirm = item.destructive === true && typeof item.confirmedOnSelect === "function";
    handlers.set(item.id, confirm && item.confirmedOnSelect ? item.confirmedOnSelect : item.onSelect);
    return {
      key: item.id,
      label: item.label,
      icon: iconName(item.icon),
      role: item.destructive ? "destructive" : "default",
      confirm,
      confirmMessage: item.confirmMessage ?? null,
    };
  });
  pending = { target: menu.target, id: menu.id, handlers };
  const message: NativeMenuMessage = {
    type: "menu-context",
    target: menu.target,
    id: menu.id,
    title: menu.title ?? null,
    rect: rect ? { x: rect.x, y: rect.y, width: rect.width, height: rect.height } : null,
    items: entries,
  };
  postToNativeShell(message);
}

function isAnswer(detail: unknown): detail is NativeMenuAnswer {
  if (typeof detail !== "object" || detail === null) return false;
  const { target, id } = detail as Record<string, unknown>;
  return typeof target === "string" && typeof id === "string";
}

function answerNativeMenu(detail: unknown): void {
  if (!pending || !isAnswer(detail) || detail.target !== pending.target || detail.id !== pending.id) return;
  const handler = typeof detail.action === "string" ? pending.handlers.get(detail.action) : undefined;
  pending = null;
  handler?.();
}

/** Listens for the host's answers to "more" menus; mounted once by the native host bridge. */
export function useNativeMenuActions(): void {
  useEffect(() => {
    const onAction = (event: Event) => answerNativeMenu((event as CustomEvent<unknown>).detail);
    window.addEventListener(NATIVE_ACTION_EVENT, onAction);
    return () => window.removeEventListener(NATIVE_ACTION_EVENT, onAction);
  }, []);
}
