// The renamable title of a block (custom text, department notes): an input in the section header
// that writes the title after a pause in typing, keeps its own text while the user types, and
// follows the stored title otherwise.
import { useEffect, useRef, useState } from "react";

import { useDebouncedCommit } from "./useDebouncedCommit";

export function SectionTitleInput({ title, onRename }: { title: string; onRename: (title: string) => void }) {
  const [text, setText] = useState(title);
  const typing = useRef(false);
  const commit = useDebouncedCommit<string>(onRename);

  useEffect(() => {
    if (!typing.current) setText(title);
  }, [title]);

  return (
    <input
      className="cs-inline-input cs-section-title-input"
      aria-label="Section title"
      value={text}
      onClick={(event) => event.stopPropagation()}
      onFocus={() => {
        typing.current = true;
      }}
      onChange={(event) => {
        setText(event.target.value);
        commit.schedule(event.target.value);
      }}
      onBlur={() => {
        typing.current = false;
        commit.flush();
      }}
      onKeyDown={(event) => {
        if (event.key === "Enter") event.currentTarget.blur();
      }}
    />
  );
}
