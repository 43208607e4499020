import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { Activity, useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { ProfileStep } from "../ProfileStep";

type Row = { display_name: string | null; username: string | null; role: string | null; avatar_url: string | null };

const backend = vi.hoisted(() => ({
  row: null as Row | null,
  taken: new Set<string>(),
  // Held checks wait here until the test lets them answer.
  hold: null as Promise<void> | null,
  checked: [] as string[],
  written: [] as unknown[],
  saveAnswer: { data: [{ id: "u1" }], error: null } as { data: unknown; error: unknown },
}));

vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "u1", email: "Film.Maker+1@studio.test", user_metadata: {} }, session: {}, loading: false }),
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({ eq: () => ({ maybeSingle: async () => ({ data: backend.row, error: null }) }) }),
      update: (values: unknown) => {
        backend.written.push(values);
        return { eq: () => ({ select: async () => backend.saveAnswer }) };
      },
    }),
    rpc: async (_name: string, { p_username }: { p_username: string }) => {
      backend.checked.push(p_username);
      if (backend.hold) await backend.hold;
      return { data: !backend.taken.has(p_username), error: null };
    },
  },
}));

beforeEach(() => {
  backend.row = { display_name: null, username: null, role: null, avatar_url: null };
  backend.taken = new Set();
  backend.hold = null;
  backend.checked = [];
  backend.written = [];
  backend.saveAnswer = { data: [{ id: "u1" }], error: null };
});

const usernameField = () => screen.getByLabelText("Username") as HTMLInputElement;
const continueButton = () => screen.getByRole("button", { name: "Continue" });

describe("ProfileStep", () => {
  it("suggests the first free handle from the address and saves the step in one write", async () => {
    backend.taken = new Set(["film_maker_1", "film_maker_12"]);
    const onContinue = vi.fn();
    renderWithClient(<ProfileStep onContinue={onContinue} />);
    await waitFor(() => expect(usernameField().value).toBe("film_maker_13"));
    expect(screen.getByText("available")).toBeInTheDocument();
    expect(continueButton()).toBeDisabled();

    fireEvent.change(screen.getByLabelText("Your name"), { target: { value: "  Film   Maker " } });
    fireEvent.click(continueButton());
    await waitFor(() => expect(onContinue).toHaveBeenCalled());
    expect(backend.written).toEqual([{ display_name: "Film Maker", username: "film_maker_13", role: "Director", avatar_url: null }]);
  });

  it("keeps what the user typed before the suggestion arrives", async () => {
    let release = () => {};
    backend.hold = new Promise<void>((resolve) => (release = resolve));
    renderWithClient(<ProfileStep onContinue={vi.fn()} />);
    await waitFor(() => expect(backend.checked).toEqual(["film_maker_1"]));
    fireEvent.change(usernameField(), { target: { value: "my_handle" } });
    release();
    await screen.findByText("available");
    expect(usernameField().value).toBe("my_handle");
    expect(backend.checked).toContain("my_handle");
  });

  it("fills the suggestion once the step is shown again after its answer came while it was hidden", async () => {
    let release = () => {};
    backend.hold = new Promise<void>((resolve) => (release = resolve));
    let show: (visible: boolean) => void = () => {};
    function Shown() {
      const [visible, setVisible] = useState(true);
      show = setVisible;
      return (
        <Activity mode={visible ? "visible" : "hidden"}>
          <ProfileStep onContinue={vi.fn()} />
        </Activity>
      );
    }
    renderWithClient(<Shown />);
    await waitFor(() => expect(backend.checked).toEqual(["film_maker_1"]));
    act(() => show(false));
    await act(async () => release());
    act(() => show(true));
    await screen.findByText("available");
    expect(usernameField().value).toBe("film_maker_1");
    expect(continueButton()).toBeDisabled();
  });

  it.each([
    ["ab", "3+ chars · a-z 0-9 _"],
    ["taken_one", "taken"],
  ])("refuses %s with %s", async (typed, label) => {
    backend.row = { display_name: "Ada", username: "ada", role: null, avatar_url: null };
    backend.taken = new Set(["taken_one"]);
    renderWithClient(<ProfileStep onContinue={vi.fn()} />);
    await screen.findByText("your handle");
    fireEvent.change(usernameField(), { target: { value: typed } });
    expect(await screen.findByText(label)).toBeInTheDocument();
    expect(continueButton()).toBeDisabled();
  });

  it("shows a handle taken between the check and the write as taken, keeping the form", async () => {
    backend.row = { display_name: "Ada", username: "ada", role: "Gaffer", avatar_url: null };
    backend.saveAnswer = { data: null, error: { code: "23505", message: "duplicate key value violates unique constraint" } };
    const onContinue = vi.fn();
    renderWithClient(<ProfileStep onContinue={onContinue} />);
    await screen.findByText("your handle");
    fireEvent.click(continueButton());
    expect(await screen.findByText("That username was just taken. Try another.")).toBeInTheDocument();
    expect(screen.getByText("taken")).toBeInTheDocument();
    expect(usernameField().value).toBe("ada");
    expect(screen.getByRole("combobox", { name: "What do you do?" })).toHaveTextContent("Gaffer");
    expect(onContinue).not.toHaveBeenCalled();
  });

  it("picks a role from the keyboard", async () => {
    renderWithClient(<ProfileStep onContinue={vi.fn()} />);
    const picker = screen.getByRole("combobox", { name: "What do you do?" });
    expect(picker).toHaveTextContent("Director");
    fireEvent.keyDown(picker, { key: "ArrowDown" });
    const list = screen.getByRole("listbox");
    expect(list).toHaveFocus();
    expect(list).toHaveAttribute("aria-activedescendant", screen.getByRole("option", { name: "Director" }).id);
    fireEvent.keyDown(list, { key: "g" });
    fireEvent.keyDown(list, { key: "ArrowDown" });
    fireEvent.keyDown(list, { key: "Enter" });
    expect(screen.queryByRole("listbox")).not.toBeInTheDocument();
    expect(picker).toHaveTextContent("Grip");
    expect(picker).toHaveFocus();
  });
});
