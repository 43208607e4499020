import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";

import { DEFAULT_TITLE_PAGE, type TitlePage } from "../../model/titlePage";
import { ScriptTitlePageEditor } from "../ScriptTitlePageEditor";

function Editor({ seen }: { seen: TitlePage[] }) {
  const [page, setPage] = useState<TitlePage>({ ...DEFAULT_TITLE_PAGE, authors: ["Ann"] });
  return (
    <ScriptTitlePageEditor
      data={page}
      onChange={(next) => {
        seen.push(next);
        setPage(next);
      }}
    />
  );
}

const writers = () => screen.getAllByRole("textbox").filter((box) => /^(Author|Co-writer)/.test(box.getAttribute("aria-label") ?? ""));

describe("ScriptTitlePageEditor", () => {
  it("adds a writer with Enter and removes an empty one with Backspace, but never the last", () => {
    const seen: TitlePage[] = [];
    render(<Editor seen={seen} />);
    fireEvent.keyDown(screen.getByLabelText("Author"), { key: "Enter" });
    expect(writers().map((box) => (box as HTMLInputElement).value)).toEqual(["Ann", ""]);
    expect(screen.getByLabelText("Co-writer 1")).toHaveAttribute("placeholder", "Co-writer");

    fireEvent.keyDown(screen.getByLabelText("Co-writer 1"), { key: "Backspace" });
    expect(writers()).toHaveLength(1);
    expect(screen.queryByRole("button", { name: "Remove writer" })).toBeNull();

    fireEvent.change(screen.getByLabelText("Author"), { target: { value: "" } });
    fireEvent.keyDown(screen.getByLabelText("Author"), { key: "Backspace" });
    expect(writers()).toHaveLength(1);
    expect(seen.at(-1)?.authors).toEqual([""]);
  });

  it("hands the whole title page to onChange and keeps the contacts out of recordings", () => {
    const seen: TitlePage[] = [];
    render(<Editor seen={seen} />);
    fireEvent.change(screen.getByPlaceholderText("UNTITLED SCREENPLAY"), { target: { value: "Night Shift" } });
    expect(seen.at(-1)).toEqual({ ...DEFAULT_TITLE_PAGE, authors: ["Ann"], title: "Night Shift" });
    expect(screen.getByLabelText("Contact details")).toHaveClass("ph-no-capture");
    expect(screen.getByLabelText("Agent or manager")).toHaveClass("ph-no-capture");
    expect(screen.getByText("Click to add image…")).toBeInTheDocument();
  });
});
