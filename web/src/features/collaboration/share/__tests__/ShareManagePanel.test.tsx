import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { installLayoutShims } from "@/test/viewport";
import { ShareManagePanel, type ShareManagePanelProps } from "../components/ShareManagePanel";

const buildShareUrl = (token: string) => `https://app.test/s/${token}`;

function renderPanel(onCreate: ShareManagePanelProps["onCreate"], onCreated = vi.fn()) {
  const user = userEvent.setup();
  render(
    <>
      <Toaster />
      <ShareManagePanel
        createLabel="Create a share link"
        buildShareUrl={buildShareUrl}
        onCreate={onCreate}
        onCreated={onCreated}
        links={[]}
        onRevoke={vi.fn()}
      />
    </>,
  );
  return { user, field: screen.getByRole("textbox", { name: "Link label (optional)" }), onCreated };
}

beforeEach(() => {
  installLayoutShims();
  // The toast facility captures the pointer of a press on a toast.
  Element.prototype.setPointerCapture ??= () => undefined;
});

const toastsShown = () => document.querySelectorAll("[data-sonner-toast]").length;

describe("ShareManagePanel creation", () => {
  it("keeps the label when the page declines to create", async () => {
    const onCreate = vi.fn(() => undefined);
    const { user, field } = renderPanel(onCreate);
    await user.type(field, "  Crew list ");
    await user.click(screen.getByRole("button", { name: "Create" }));
    expect(onCreate).toHaveBeenCalledWith("Crew list");
    expect(field).toHaveValue("  Crew list ");
  });

  it("empties the label after a failed creation and shows no toast", async () => {
    const onCreate = vi.fn(() => Promise.reject(new Error("refused")));
    const { user, field, onCreated } = renderPanel(onCreate);
    await user.type(field, "Crew list{Enter}");
    await waitFor(() => expect(field).toHaveValue(""));
    expect(onCreated).not.toHaveBeenCalled();
    expect(toastsShown()).toBe(0);
  });

  it("copies the new link's address and says so", async () => {
    const created = { token: "tok-9" };
    const { user, field, onCreated } = renderPanel(() => Promise.resolve(created));
    await user.type(field, "Day 1");
    await user.click(screen.getByRole("button", { name: "Create" }));
    expect(await screen.findByText("Share link created and copied to clipboard")).toBeInTheDocument();
    expect(onCreated).toHaveBeenCalledWith(created);
    expect(toastsShown()).toBe(1);
    expect(field).toHaveValue("");
    await expect(navigator.clipboard.readText()).resolves.toBe("https://app.test/s/tok-9");
  });
});
