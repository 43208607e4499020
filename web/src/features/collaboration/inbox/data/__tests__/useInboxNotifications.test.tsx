import { QueryClient, QueryClientProvider, useQuery } from "@tanstack/react-query";
import { renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { useInboxNotifications } from "../useInboxNotifications";

const channel = vi.hoisted(() => ({ onInsert: null as null | (() => void) }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1", email: "ada@reelmark.test" } }) }));
vi.mock("../notificationRows", () => ({
  readLatestNotifications: async () => [],
  markNotificationRead: async () => undefined,
  markAllNotificationsRead: async () => undefined,
  deleteNotification: async () => undefined,
}));
vi.mock("../useUserChannel", () => ({
  useUserNotificationChannel: (_name: string, _userId: string, _event: string, onChange: () => void) => {
    channel.onInsert = onChange;
  },
}));

// The inbox with both pending-invitation reads mounted beside it, counting how often each is read.
function inboxWithInvites() {
  const reads = { project: 0, workspace: 0 };
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const view = renderHook(
    ({ open }: { open: boolean }) => {
      useQuery({ queryKey: ["my-pending-invites", "u1"], queryFn: async () => ++reads.project });
      useQuery({ queryKey: ["my-pending-workspace-invites", "u1"], queryFn: async () => ++reads.workspace });
      return useInboxNotifications(open);
    },
    { wrapper, initialProps: { open: false } },
  );
  return { reads, view };
}

describe("useInboxNotifications", () => {
  it("reads the pending invitations again when the inbox opens and when a notice arrives", async () => {
    const { reads, view } = inboxWithInvites();
    await waitFor(() => expect(reads).toEqual({ project: 1, workspace: 1 }));

    view.rerender({ open: true });
    await waitFor(() => expect(reads).toEqual({ project: 2, workspace: 2 }));

    channel.onInsert?.();
    await waitFor(() => expect(reads).toEqual({ project: 3, workspace: 3 }));
  });
});
