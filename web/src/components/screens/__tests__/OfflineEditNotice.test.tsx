import { render, screen } from "@testing-library/react";
import { expect, it } from "vitest";

import { OfflineEditNotice } from "../OfflineEditNotice";

it("announces that editing is unavailable offline", () => {
  render(<OfflineEditNotice className="mt-2" />);
  const notice = screen.getByRole("status");
  expect(notice).toHaveTextContent("Editing unavailable offline");
  expect(notice).toHaveClass("mt-2");
});
