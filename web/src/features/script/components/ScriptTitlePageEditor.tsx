// The title page as a page-shaped form: an image, the title lines centred, the writers and two
// contact blocks at the bottom. Every change hands the whole title page to onChange.
import { useRef, type ChangeEvent, type KeyboardEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { TITLE_IMAGE_TYPES } from "../model/titleImage";
import type { TitlePage } from "../model/titlePage";
import { TITLE_IMAGE_UPLOAD_FAILED_TEXT, uploadTitleImage } from "../data/titleImageStorage";

// The contact blocks stay out of analytics recordings.
const NO_CAPTURE = "ph-no-capture";

interface Props {
  data: TitlePage;
  onChange: (page: TitlePage) => void;
}

const field = "w-full bg-transparent text-center outline-none placeholder:text-[var(--rk-text-tertiary,#9a9a9a)]";

export function ScriptTitlePageEditor({ data, onChange }: Props) {
  const userId = useAuth().user?.id;
  const picker = useRef<HTMLInputElement>(null);
  const writers = useRef<(HTMLInputElement | null)[]>([]);
  const change = (fields: Partial<TitlePage>) => onChange({ ...data, ...fields });

  const setWriters = (authors: string[], focus?: number) => {
    change({ authors });
    if (focus !== undefined) requestAnimationFrame(() => writers.current[focus]?.focus());
  };

  const onWriterKey = (event: KeyboardEvent<HTMLInputElement>, index: number) => {
    if (event.key === "Enter") {
      event.preventDefault();
      setWriters([...data.authors.slice(0, index + 1), "", ...data.authors.slice(index + 1)], index + 1);
    } else if (event.key === "Backspace" && data.authors[index] === "" && data.authors.length > 1) {
      event.preventDefault();
      const authors = data.authors.filter((_, at) => at !== index);
      setWriters(authors, Math.min(index, authors.length - 1));
    }
  };

  const onPick = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (!file) return;
    try {
      change({ image: await uploadTitleImage(userId, file) });
    } catch (error) {
      toast({ title: (error instanceof Error && error.message) || TITLE_IMAGE_UPLOAD_FAILED_TEXT, variant: "destructive" });
    }
  };

  return (
    <section
      className="relative mx-auto flex min-h-[700px] w-full max-w-[816px] flex-col items-center rounded-md border bg-[var(--rk-paper,#fff)] px-16 py-12 text-[#1a1a1a] shadow-sm"
      style={{ fontFamily: "'Courier Prime', Courier, monospace" }}
      data-testid="script-title-page"
    >
      <span className="absolute top-3 right-4 text-xs tracking-wide uppercase opacity-60">Title Page</span>
      <input ref={picker} type="file" accept={TITLE_IMAGE_TYPES} className="hidden" onChange={onPick} data-testid="title-image-picker" />
      {data.image ? (
        <div className="group relative size-40">
          <img src={data.image} alt="" className="size-40 rounded object-cover" />
          <button
            type="button"
            aria-label="Remove image"
            className="absolute top-1 right-1 rounded bg-white/80 p-1"
            onClick={() => change({ image: "" })}
          >
            <Icon name="x" />
          </button>
          <button
            type="button"
            className="absolute inset-x-0 bottom-0 hidden bg-black/50 py-1 text-xs text-white group-hover:block"
            onClick={() => picker.current?.click()}
          >
            Replace
          </button>
        </div>
      ) : (
        <button
          type="button"
          className="flex size-40 flex-col items-center justify-center gap-1 rounded border-2 border-dashed text-xs opacity-70"
          onClick={() => picker.current?.click()}
        >
          <span>Click to add image…</span>
          <span className="opacity-70">256 × 256 recommended</span>
        </button>
      )}
      <div className="mt-16 flex w-full flex-col items-center gap-3">
        <input
          aria-label="Title"
          className={`${field} text-lg font-bold uppercase`}
          placeholder="UNTITLED SCREENPLAY"
          value={data.title}
          onChange={(event) => change({ title: event.target.value })}
        />
        <input
          aria-label="Subtitle"
          className={field}
          placeholder="Subtitle"
          value={data.subtitle}
          onChange={(event) => change({ subtitle: event.target.value })}
        />
        <span className="mt-6">Written by</span>
        {data.authors.map((author, index) => (
          <div key={index} className="flex w-full items-center gap-1">
            <input
              ref={(element) => {
                writers.current[index] = element;
              }}
              aria-label={index === 0 ? "Author" : `Co-writer ${index}`}
              className={field}
              placeholder={index === 0 ? "Author Name" : "Co-writer"}
              value={author}
              onChange={(event) => setWriters(data.authors.map((name, at) => (at === index ? event.target.value : name)))}
              onKeyDown={(event) => onWriterKey(event, index)}
            />
            {data.authors.length > 1 ? (
              <button type="button" aria-label="Remove writer" onClick={() => setWriters(data.authors.filter((_, at) => at !== index))}>
                <Icon name="x" />
              </button>
            ) : null}
          </div>
        ))}
        <span className="text-xs opacity-60">Press Enter to add another writer</span>
        <input
          aria-label="Based on"
          className={`${field} mt-6`}
          placeholder="Based on…"
          value={data.basedOn}
          onChange={(event) => change({ basedOn: event.target.value })}
        />
      </div>
      <div className="mt-auto flex w-full justify-between gap-8 pt-16">
        <textarea
          aria-label="Contact details"
          rows={3}
          className={`${NO_CAPTURE} w-1/2 resize-none bg-transparent outline-none`}
          placeholder={"Contact details\nAddress\nPhone / Email"}
          value={data.leftContact}
          onChange={(event) => change({ leftContact: event.target.value })}
        />
        <textarea
          aria-label="Agent or manager"
          rows={3}
          className={`${NO_CAPTURE} w-1/2 resize-none bg-transparent text-right outline-none`}
          placeholder={"Agent / Manager\nAddress\nPhone / Email"}
          value={data.rightContact}
          onChange={(event) => change({ rightContact: event.target.value })}
        />
      </div>
    </section>
  );
}
