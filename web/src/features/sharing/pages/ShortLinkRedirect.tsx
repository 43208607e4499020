// The page of /l/:slug: counts the click and leaves for the link's web address.
import { useEffect, useState, type ReactNode } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { supabase } from "@/lib/backend/supabase";
import { leavePageFor, shortLinkTarget } from "../model/shortLinkTarget";

function Centred({ children }: { children: ReactNode }) {
  return <div className="flex min-h-dvh flex-col items-center justify-center gap-3 bg-[var(--bg-page)] p-6 text-center">{children}</div>;
}

export default function ShortLinkRedirect() {
  const { slug } = useParams();
  const navigate = useNavigate();
  const [notFound, setNotFound] = useState(!slug);

  useEffect(() => {
    if (!slug) {
      setNotFound(true);
      return;
    }
    setNotFound(false);
    let left = false;
    const fail = () => {
      if (!left) setNotFound(true);
    };
    Promise.resolve(supabase.rpc("increment_short_link_click", { p_slug: slug }))
      .then(({ data, error }) => {
        if (left) return;
        const target = error ? null : shortLinkTarget(data);
        if (target) leavePageFor(target);
        else fail();
      })
      .catch(fail);
    return () => {
      left = true;
    };
  }, [slug]);

  if (notFound) {
    return (
      <Centred>
        <h1 className="text-xl font-semibold">Link not found</h1>
        <p className="text-[var(--text-sec)]">This short link doesn't exist or has been disabled.</p>
        <Button variant="primary" onClick={() => navigate("/")}>
          Go to Reelmark
        </Button>
      </Centred>
    );
  }
  return (
    <Centred>
      <span className="size-4 animate-spin rounded-full border-2 border-primary border-t-transparent" aria-hidden />
      <p role="status">Redirecting…</p>
    </Centred>
  );
}
