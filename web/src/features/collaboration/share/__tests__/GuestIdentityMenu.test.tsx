import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { beforeEach, describe, expect, it } from "vitest";

import { GuestIdentityMenu } from "../components/GuestIdentityMenu";
import { getGuestName, GUEST_NAME_KEY } from "../data/guestIdentity";

function renderMenu() {
  const user = userEvent.setup();
  render(
    <MemoryRouter initialEntries={["/share/doc/tok-1/canvas"]}>
      <Routes>
        <Route path="/share/doc/tok-1/canvas" element={<GuestIdentityMenu token="tok-1" />} />
        <Route path="/share/doc/tok-1" element={<p>Landing page</p>} />
      </Routes>
    </MemoryRouter>,
  );
  return user;
}

beforeEach(() => localStorage.clear());

describe("GuestIdentityMenu", () => {
  it("shows a blank stored name as Guest and stores Guest for an emptied name", async () => {
    localStorage.setItem(GUEST_NAME_KEY, "   ");
    const user = renderMenu();
    await user.click(screen.getByRole("button", { name: "Guest" }));
    await user.click(await screen.findByRole("menuitem", { name: "Edit name" }));
    const field = await screen.findByRole("textbox", { name: "Your name" });
    await user.clear(field);
    await user.keyboard("{Enter}");
    expect(getGuestName()).toBe("Guest");
  });

  it("saves a trimmed name, and Escape leaves the stored one alone", async () => {
    localStorage.setItem(GUEST_NAME_KEY, "Ada");
    const user = renderMenu();
    await user.click(screen.getByRole("button", { name: "Ada" }));
    await user.click(await screen.findByRole("menuitem", { name: "Edit name" }));
    await user.type(await screen.findByRole("textbox", { name: "Your name" }), "x{Escape}");
    expect(getGuestName()).toBe("Ada");

    await user.click(screen.getByRole("button", { name: "Ada" }));
    await user.click(await screen.findByRole("menuitem", { name: "Edit name" }));
    const field = await screen.findByRole("textbox", { name: "Your name" });
    await user.clear(field);
    await user.type(field, "  Grace  {Enter}");
    expect(getGuestName()).toBe("Grace");
    expect(screen.getByRole("button", { name: "Grace" })).toBeInTheDocument();
  });

  it("leaves the session for the link's landing page", async () => {
    const user = renderMenu();
    await user.click(screen.getByRole("button", { name: "Guest" }));
    await user.click(await screen.findByRole("menuitem", { name: "Leave session" }));
    expect(await screen.findByText("Landing page")).toBeInTheDocument();
  });
});
