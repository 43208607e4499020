import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import type { SupabaseClient } from "@supabase/supabase-js";
import { act, renderHook } from "@testing-library/react";
import { webcrypto } from "node:crypto";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Awareness } from "y-protocols/awareness";
import * as Y from "yjs";

import { sha256Hex } from "@/lib/util/sha256Hex";
import { useDocumentPresence } from "../data/useDocumentPresence";
import { fakeRelayBus } from "./fakeRelayBus";

const SHARE = "share-token-1";
const SECRET = "guest-secret-1";
const OWN = "aa".repeat(16);
const OTHER = "bb".repeat(16);

function row(token: string, ref: string, name: string, joinedAt: string) {
  return {
    session_token: token,
    identity_kind: "guest",
    identity_ref: ref,
    display_name: name,
    username: null,
    color: "#6B7280",
    avatar_url: null,
    can_edit: true,
    joined_at: joinedAt,
  };
}

type Answer = { data: unknown; error: { message: string } | null };

/** A guest's backend client: its functions answer from `answers`, its channels run on a fake bus. */
function guestClient() {
  const bus = fakeRelayBus();
  const channels = bus.client();
  const calls: { fn: string; args: Record<string, unknown> }[] = [];
  let releaseIssue: (answer: Answer) => void = () => {};
  const issued = new Promise<Answer>((resolve) => {
    releaseIssue = resolve;
  });
  const answers: Record<string, () => Answer | Promise<Answer>> = {
    issue_document_presence_session: () => issued,
    get_document_presence_roster: () => ({
      data: [row(OTHER, "guest-2", "Bo", "2026-12-17T06:00:00Z"), row(OWN, "guest-1", "Me", "2026-12-17T07:00:00Z")],
      error: null,
    }),
    touch_document_presence_session: () => ({ data: true, error: null }),
    close_document_presence_session: () => ({ data: true, error: null }),
  };
  const client = {
    ...channels,
    rpc: (fn: string, args: Record<string, unknown>) => {
      calls.push({ fn, args });
      return Promise.resolve(answers[fn]?.() ?? { data: null, error: { message: `no ${fn}` } });
    },
  } as unknown as SupabaseClient;
  const issue = (data: unknown) => releaseIssue({ data, error: null });
  return { bus, channels, client, calls, issue, called: (fn: string) => calls.filter((call) => call.fn === fn) };
}

function render(client: SupabaseClient, awareness: Awareness) {
  const queryClient = new QueryClient();
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>;
  return renderHook(
    () => useDocumentPresence({ documentId: "doc-1", awareness, roomStatus: null, shareToken: SHARE, guestSecret: SECRET, client }),
    { wrapper },
  );
}

// Lets the page's promises (the backend answers, the digest) settle between timer steps.
async function settle(ms = 0): Promise<void> {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
    for (let i = 0; i < 5; i += 1) await new Promise((resolve) => setImmediate(resolve));
  });
}

let awareness: Awareness;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"] });
  // The test document has no digest of its own; a browser page in a secure context has this one.
  vi.stubGlobal("crypto", webcrypto);
  awareness = new Awareness(new Y.Doc());
});

afterEach(() => {
  awareness.destroy();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("document presence of a share guest", () => {
  it("holds a session: roster names, itself first, its token in awareness and on the guest topic, touched every 25 s", async () => {
    const backend = guestClient();
    const { result, unmount } = render(backend.client, awareness);
    backend.issue([row(OWN, "guest-1", "Me", "2026-12-17T07:00:00Z")]);
    await settle();

    expect(backend.called("issue_document_presence_session")[0]?.args).toEqual({
      p_document_id: "doc-1",
      p_share_token: SHARE,
      p_guest_secret: SECRET,
    });
    expect(result.current.localParticipant).toEqual({ id: "guest:guest-1", name: "Me", color: "#6B7280", avatarUrl: null, kind: "guest" });
    expect(awareness.getLocalState()?.rkSession).toBe(OWN);
    expect(backend.channels.channels.map((channel) => channel.topic)).toEqual([`docpresence:${await sha256Hex(SHARE)}`]);

    // The other guest is live once the relay topic reports it.
    backend.bus.connectAll();
    backend.bus.setPresence(backend.channels.channels[0]!.topic, "other", [OTHER]);
    await settle();
    expect(result.current.participants.map((p) => [p.name, p.isLocal])).toEqual([
      ["Me", true],
      ["Bo", false],
    ]);

    await settle(25_000);
    expect(backend.called("touch_document_presence_session")).toHaveLength(1);

    unmount();
    await settle();
    expect(backend.called("close_document_presence_session").map((call) => call.args.p_session_token)).toEqual([OWN]);
    expect(awareness.getLocalState()).toBeNull();
  });

  it("closes a session that arrives after the editor went away", async () => {
    const backend = guestClient();
    const { unmount } = render(backend.client, awareness);
    unmount();
    backend.issue([row(OWN, "guest-1", "Me", "2026-12-17T07:00:00Z")]);
    await settle();
    expect(backend.called("close_document_presence_session").map((call) => call.args)).toEqual([
      { p_session_token: OWN, p_share_token: SHARE, p_guest_secret: SECRET },
    ]);
    await settle(60_000);
    expect(backend.called("touch_document_presence_session")).toEqual([]);
  });
});
