// The release log's default sink: one record per line through the shell's log plugin.
import { desktopBridge } from "../../desktop/desktopBridge";
import type { ReleaseLogLevel } from "./stream";

export const LOG_COMMAND = "plugin:log|log";

const PLUGIN_LEVELS: Record<ReleaseLogLevel, number> = { error: 5, warn: 4, info: 3 };

function pluginLevel(level: ReleaseLogLevel): number {
  return PLUGIN_LEVELS[level] ?? PLUGIN_LEVELS.info;
}

export function sendToShellLog(level: ReleaseLogLevel, line: string): Promise<unknown> {
  const bridge = desktopBridge();
  if (!bridge) return Promise.reject(new Error("the desktop bridge is gone"));
  return bridge.invoke(LOG_COMMAND, { level: pluginLevel(level), message: line });
}
