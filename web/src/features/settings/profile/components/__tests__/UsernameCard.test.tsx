import { fireEvent, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { UsernameCard } from "../UsernameCard";

const backend = vi.hoisted(() => ({
  taken: new Set<string>(),
  written: [] as unknown[],
  saveAnswer: { data: [{ id: "u1" }], error: null } as { data: unknown; error: unknown },
}));
const toasts = vi.hoisted(() => [] as { title?: string }[]);

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1", email: "ann@example.com" } }) }));
vi.mock("@/lib/toast/toastStore", () => ({ toast: (fields: { title?: string }) => toasts.push(fields) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      update: (values: unknown) => {
        backend.written.push(values);
        return { eq: () => ({ select: async () => backend.saveAnswer }) };
      },
    }),
    rpc: async (_name: string, { p_username }: { p_username: string }) => ({ data: !backend.taken.has(p_username), error: null }),
  },
}));

beforeEach(() => {
  backend.taken = new Set();
  backend.written = [];
  backend.saveAnswer = { data: [{ id: "u1" }], error: null };
  toasts.length = 0;
});

function openEditor(stored: string | null) {
  renderWithClient(<UsernameCard storedUsername={stored} />);
  fireEvent.click(screen.getByRole("button", { name: "Edit username" }));
  return screen.getByRole("textbox", { name: "Username" });
}

describe("username card", () => {
  it("lower-cases and drops characters outside the rule as they are typed, and calls the stored handle owned", async () => {
    const field = openEditor("ann_dir");
    expect(await screen.findByText("Your current handle")).toBeInTheDocument();
    fireEvent.change(field, { target: { value: "Ada Lovelace!" } });
    expect(field).toHaveValue("adalovelace");
    expect(await screen.findByText("Username available")).toBeInTheDocument();
  });

  it("offers free suggestions for a taken handle, and a picked one is checked", async () => {
    backend.taken = new Set(["ada", "ada1", "ada2"]);
    const field = openEditor(null);
    fireEvent.change(field, { target: { value: "ada" } });
    expect(await screen.findByText("Username taken")).toBeInTheDocument();
    const offers = await screen.findAllByRole("button", { name: /^@/ });
    expect(offers.map((offer) => offer.textContent)).toEqual(["@ada3", "@ada_", "@theada"]);
    expect(screen.getByRole("button", { name: "Claim username" })).toBeDisabled();
    fireEvent.click(offers[0] as HTMLElement);
    expect(field).toHaveValue("ada3");
    expect(await screen.findByText("Username available")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Claim username" }));
    await waitFor(() => expect(toasts).toContainEqual({ title: "Username claimed" }));
    expect(backend.written).toEqual([{ username: "ada3" }]);
  });

  it("marks a handle taken between check and claim, keeping the editor open", async () => {
    backend.saveAnswer = { data: null, error: { code: "23505", message: "duplicate key value violates unique constraint" } };
    const field = openEditor(null);
    fireEvent.change(field, { target: { value: "grip" } });
    await screen.findByText("Username available");
    fireEvent.click(screen.getByRole("button", { name: "Claim username" }));
    await waitFor(() => expect(toasts).toContainEqual({ title: "This username is already taken", variant: "destructive" }));
    expect(await screen.findByText("Username taken")).toBeInTheDocument();
    expect(field).toHaveValue("grip");
  });
});
