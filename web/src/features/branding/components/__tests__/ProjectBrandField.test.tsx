// The project settings' brand choice: the user's brands to choose from, the choice written to the
// project at once, and a refused write put back.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { NO_BRAND_LABEL, ProjectBrandField } from "../ProjectBrandField";

const backend = vi.hoisted(() => ({ patches: [] as unknown[], rows: [{ id: "p1" }] as { id: string }[] }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) =>
      table === "user_brands"
        ? {
            select: () => ({
              eq: () => ({
                order: async () => ({
                  data: [
                    { id: "b2", name: "Harbour Lights" },
                    { id: "b1", name: "Acme" },
                  ],
                  error: null,
                }),
              }),
            }),
          }
        : {
            update: (patch: unknown) => {
              backend.patches.push(patch);
              return { eq: () => ({ select: async () => ({ data: backend.rows, error: null }) }) };
            },
          },
  },
}));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));

afterEach(() => {
  backend.patches = [];
  backend.rows = [{ id: "p1" }];
});

function renderField(brandId: string | null) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <ProjectBrandField project={{ id: "p1", brand_id: brandId }} />
    </QueryClientProvider>,
  );
  return screen.getByLabelText("Brand");
}

it("offers no brand and the user's brands, and writes the choice to the project", async () => {
  const select = renderField(null);
  await screen.findByRole("option", { name: "Acme" });
  expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([NO_BRAND_LABEL, "Harbour Lights", "Acme"]);
  await userEvent.selectOptions(select, "b1");
  await waitFor(() => expect(backend.patches).toEqual([{ brand_id: "b1" }]));
  await userEvent.selectOptions(select, "");
  await waitFor(() => expect(backend.patches).toEqual([{ brand_id: "b1" }, { brand_id: null }]));
});

it("keeps a brand a collaborator chose listed", async () => {
  renderField("b9");
  expect(await screen.findByRole("option", { name: "Brand chosen by a collaborator" })).toBeInTheDocument();
  expect(screen.getByLabelText("Brand")).toHaveValue("b9");
});

it("puts the choice back when the project refuses the write", async () => {
  backend.rows = [];
  const select = renderField("b2");
  await screen.findByRole("option", { name: "Acme" });
  await userEvent.selectOptions(select, "b1");
  await waitFor(() => expect(select).toHaveValue("b2"));
  expect(getToasts().at(-1)?.variant).toBe("destructive");
});
