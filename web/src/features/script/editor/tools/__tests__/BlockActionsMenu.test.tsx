import { render, screen } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { expect, it } from "vitest";

import { BlockActionsMenu } from "../BlockActionsMenu";

// The hint beside "Change Type" is the key the editor binds to the element picker.
it("shows the element picker's own key beside Change Type", () => {
  render(
    <BlockActionsMenu
      editor={{} as Editor}
      data={{ x: 10, y: 10, blockType: "action", blockPos: 0, blockIndex: 0 }}
      onClose={() => undefined}
      onOpenElementPicker={() => undefined}
    />,
  );
  const item = screen.getByText("Change Type").closest("button");
  expect(item?.querySelector("kbd")?.textContent).toBe("Alt+/");
});
