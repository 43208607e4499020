// The desktop shell's notification commands: permission, showing one, and its clicks.
import { desktopBridge, subscribe } from "@/lib/desktop/desktopBridge";

export const NOTIFICATION_CLICKED_EVENT = "notification://clicked";

export interface NativeNotificationClient {
  isPermissionGranted(): Promise<boolean>;
  requestPermission(): Promise<string>;
  notify(args: { title: string; body?: string; data?: Record<string, unknown> }): Promise<void>;
  /** Calls `handler` with the data of each clicked notification until the returned function runs. */
  onClick(handler: (data: Record<string, unknown> | null) => void): () => void;
}

export function nativeNotificationClient(): NativeNotificationClient {
  const bridge = desktopBridge();
  if (!bridge) throw new Error("the desktop shell's notifications are not available here");
  return {
    isPermissionGranted: async () => (await bridge.invoke("plugin:notification|is_permission_granted")) === true,
    requestPermission: async () => String(await bridge.invoke("plugin:notification|request_permission")),
    notify: async (args) => {
      await bridge.invoke("plugin:notification|notify", args);
    },
    onClick: (handler) =>
      subscribe<{ data?: unknown }>(bridge, NOTIFICATION_CLICKED_EVENT, (payload) => {
        const data = payload?.data;
        handler(typeof data === "object" && data !== null ? (data as Record<string, unknown>) : null);
      }),
  };
}
