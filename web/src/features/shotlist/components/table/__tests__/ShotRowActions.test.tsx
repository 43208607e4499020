import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { ShotRowActions } from "../ShotRowActions";

describe("a shot row's menu", () => {
  it("opens from its button, deletes, and gives the focus back to the button", async () => {
    const onDelete = vi.fn();
    render(<ShotRowActions scriptLinks={[]} onReveal={vi.fn()} canEdit onDelete={onDelete} />);
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    const button = screen.getByRole("button", { name: "Row actions" });

    button.focus();
    fireEvent.click(button);
    expect(await screen.findByRole("menu")).toBeInTheDocument();
    expect(screen.queryByRole("menuitem", { name: "Reveal in Script" })).not.toBeInTheDocument();
    fireEvent.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(onDelete).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
    expect(screen.getByRole("button", { name: "Row actions" })).toHaveFocus();
  });

  it("offers the script's place when the shot has one, and viewers of a shot without one see nothing", async () => {
    const onReveal = vi.fn();
    const link = { start_char: 10, end_char: 20 } as never;
    const { unmount } = render(<ShotRowActions scriptLinks={[link]} onReveal={onReveal} canEdit={false} onDelete={vi.fn()} />);
    fireEvent.click(screen.getByRole("button", { name: "Row actions" }));
    fireEvent.click(await screen.findByRole("menuitem", { name: "Reveal in Script" }));
    expect(onReveal).toHaveBeenCalledWith(link);
    expect(screen.queryByRole("menuitem", { name: "Delete" })).not.toBeInTheDocument();
    unmount();

    render(<ShotRowActions scriptLinks={[]} onReveal={onReveal} canEdit={false} onDelete={vi.fn()} />);
    expect(screen.queryByRole("button", { name: "Row actions" })).not.toBeInTheDocument();
  });
});
