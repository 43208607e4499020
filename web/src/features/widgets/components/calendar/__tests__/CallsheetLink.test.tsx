import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it } from "vitest";

import { DESKTOP_BRIDGE_GLOBAL } from "@/lib/host/host";
import { CallsheetLink } from "../CallsheetLink";

const link = () => {
  render(
    <MemoryRouter>
      <CallsheetLink projectId="p1" newTab>
        Callsheet
      </CallsheetLink>
    </MemoryRouter>,
  );
  return screen.getByRole("link", { name: "Callsheet" });
};

describe("the calendar's call-sheet link", () => {
  afterEach(() => {
    delete (window as unknown as Record<string, unknown>)[DESKTOP_BRIDGE_GLOBAL];
  });

  it("opens the call sheets page in a new tab in a browser", () => {
    const anchor = link();
    expect(anchor).toHaveAttribute("target", "_blank");
    expect(anchor).toHaveAttribute("href", "/project/p1/callsheets");
  });

  it("stays inside the app in the desktop shell", () => {
    (window as unknown as Record<string, unknown>)[DESKTOP_BRIDGE_GLOBAL] = {};
    const anchor = link();
    expect(anchor).not.toHaveAttribute("target");
    expect(anchor).toHaveAttribute("href", "/project/p1/callsheets");
  });
});
