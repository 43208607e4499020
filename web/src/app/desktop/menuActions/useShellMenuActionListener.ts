// Turns the shell's `menu-action` event into a call of the handler named by its id, inside the
// desktop shell only. Ids without a handler are ignored.
import { useEffect, useRef } from "react";

import { isDesktop } from "@/lib/host/host";
import { desktopBridge, subscribe } from "@/lib/desktop/desktopBridge";
import { SHELL_MENU_ACTION_EVENT } from "@/lib/desktop/menuActions/menuIds";

export type MenuActionHandlers = Readonly<Record<string, () => void>>;

export function useShellMenuActionListener(handlers: MenuActionHandlers): void {
  const latest = useRef(handlers);
  useEffect(() => {
    latest.current = handlers;
  });
  useEffect(() => {
    const bridge = isDesktop() ? desktopBridge() : null;
    if (!bridge) return;
    return subscribe<unknown>(
      bridge,
      SHELL_MENU_ACTION_EVENT,
      (id) => {
        // Own keys only: an id such as "constructor" must not reach the object's prototype.
        if (typeof id === "string" && Object.hasOwn(latest.current, id)) latest.current[id]?.();
      },
      (error) => console.debug("[Menu] menu-action listener not registered:", error),
    );
  }, []);
}
