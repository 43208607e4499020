import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { fakeShareBackend } from "@/features/collaboration/share/__tests__/fakeShareBackend";
import { deferred } from "@/test/deferred";

import { CallsheetShareHost } from "../CallsheetShareHost";
import type { EditorPublishSource } from "../publishFromEditor";

// The page's client is the in-memory backend of the running test; reading the links waits for
// the test to let it through, so the panel can be seen before and after.
const current = vi.hoisted(() => ({
  backend: null as unknown as { client: Record<string, unknown> },
  linksRead: Promise.resolve(),
}));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: new Proxy(
    {},
    {
      get: (_target, key) => {
        if (key !== "from") return current.backend.client[key as string];
        return (table: string) => {
          const chain = (current.backend.client.from as (name: string) => { then: PromiseLike<unknown>["then"] })(table);
          if (table !== "callsheet_share_links") return chain;
          const run = chain.then;
          chain.then = (ok, fail) => current.linksRead.then(() => run(ok, fail));
          return chain;
        };
      },
    },
  ),
}));

const notPublishing = (): EditorPublishSource => {
  throw new Error("nothing is published here");
};

function renderHost(links: Record<string, unknown>[]) {
  const read = deferred<void>();
  current.linksRead = read.promise;
  current.backend = fakeShareBackend({ tables: { callsheet_share_links: links, callsheet_versions: [] }, userId: "u1" }) as never;
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <CallsheetShareHost projectId="p1" callsheetId="cs1" readSource={notPublishing} />
    </QueryClientProvider>,
  );
  return { list: screen.getByTestId("callsheet-share-links"), finishReading: () => read.resolve() };
}

const LINK = {
  id: "l1",
  callsheet_id: "cs1",
  label: "Crew link",
  token: "t1",
  is_active: true,
  revoked_at: null,
  pinned_version_id: null,
  created_at: "2026-03-01T10:00:00Z",
  expires_at: null,
};

describe("CallsheetShareHost's list of links", () => {
  it("shows a loading row only while reading, then says there are no links", async () => {
    const { list, finishReading } = renderHost([]);
    expect(within(list).getByRole("status", { name: "Loading share links" })).toBeInTheDocument();
    expect(within(list).queryByText("No share links yet")).toBeNull();

    finishReading();
    expect(await within(list).findByText("No share links yet")).toBeInTheDocument();
    expect(within(list).queryByRole("status")).toBeNull();
  });

  it("lists the links once read, with neither the loading row nor the empty text", async () => {
    const { list, finishReading } = renderHost([LINK]);
    finishReading();
    expect(await within(list).findByText("Crew link")).toBeInTheDocument();
    expect(within(list).getByText("Awaiting first publish")).toBeInTheDocument();
    expect(within(list).queryByRole("status")).toBeNull();
    expect(within(list).queryByText("No share links yet")).toBeNull();
  });
});
