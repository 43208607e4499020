-- projects.brand_id names a user_brands row; deleting the brand leaves its projects unbranded.
-- Ids written before the brand table existed name nothing and are cleared first.

update public.projects set brand_id = null where brand_id is not null;

alter table public.projects
  add constraint projects_brand_id_fkey foreign key (brand_id)
    references public.user_brands (id) on delete set null;

create index projects_brand_id on public.projects (brand_id) where brand_id is not null;
