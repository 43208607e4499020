// Listens for the native host's commands. Window events are open to every script in the page, so
// they are heard only in the native host, where the host is the one sending them.
import { useEffect, useRef } from "react";

import { isNativeHosted } from "../host/host";
import { NATIVE_COMMAND_EVENTS, parseNativeCommand, type NativeCommand } from "./nativeCommands";

export function useNativeCommands(onCommand: (command: NativeCommand) => void): void {
  const latest = useRef(onCommand);
  latest.current = onCommand;
  useEffect(() => {
    if (!isNativeHosted()) return;
    const removers = NATIVE_COMMAND_EVENTS.map((name) => {
      const listener = (event: Event) => {
        const command = parseNativeCommand(name, (event as CustomEvent<unknown>).detail);
        if (command) latest.current(command);
      };
      window.addEventListener(name, listener);
      return () => window.removeEventListener(name, listener);
    });
    return () => {
      for (const remove of removers) remove();
    };
  }, []);
}
